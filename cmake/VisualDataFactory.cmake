# The external resource file of the data-label table, "VisualDataFactory.rcc". The library looks it up
# in the application's root folder, which the host sets to the folder of its executable: so the file is
# written beside the host, and a copy beside the test executables for the tests that use that folder
# as their root. Without it the library uses its compiled-in table. It also carries the pictures that
# the table names but the library does not (the "external" ones of resources/icons.txt).
set(VISUAL_DATA_FACTORY_TABLE ${CMAKE_SOURCE_DIR}/resources/StaticVisualDataFactory/DataLabelValues.txt)
set(VISUAL_DATA_FACTORY_QRC ${CMAKE_BINARY_DIR}/VisualDataFactory.qrc)
set(VISUAL_DATA_FACTORY_RCC ${CMAKE_BINARY_DIR}/host/VisualDataFactory.rcc)
set(VISUAL_DATA_FACTORY_TEST_RCC ${CMAKE_BINARY_DIR}/tests/VisualDataFactory.rcc)
configure_file(${CMAKE_SOURCE_DIR}/resources/VisualDataFactory.qrc.in ${VISUAL_DATA_FACTORY_QRC} @ONLY)

add_custom_command(
    OUTPUT ${VISUAL_DATA_FACTORY_RCC} ${VISUAL_DATA_FACTORY_TEST_RCC}
    COMMAND Qt5::rcc -binary ${VISUAL_DATA_FACTORY_QRC} -o ${VISUAL_DATA_FACTORY_RCC}
    COMMAND ${CMAKE_COMMAND} -E copy ${VISUAL_DATA_FACTORY_RCC} ${VISUAL_DATA_FACTORY_TEST_RCC}
    DEPENDS ${VISUAL_DATA_FACTORY_QRC} ${VISUAL_DATA_FACTORY_TABLE} ${QUORVEL_EXTERNAL_ARTWORK}
    COMMENT "Building VisualDataFactory.rcc"
    VERBATIM)
add_custom_target(visual_data_factory_rcc ALL DEPENDS ${VISUAL_DATA_FACTORY_RCC} ${VISUAL_DATA_FACTORY_TEST_RCC})
if(TARGET Quorvel)
    add_dependencies(Quorvel visual_data_factory_rcc)
endif()
