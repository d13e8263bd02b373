# The library's pictures: every one listed in resources/icons.txt is rendered from its hand-drawn SVG
# source in resources/artwork/ at build time. The "library" ones are compiled into Quorvel; the
# "external" ones go into VisualDataFactory.rcc (cmake/VisualDataFactory.cmake), whose
# qrc template takes them through @VISUAL_DATA_FACTORY_ARTWORK@.
find_package(Qt5 5.15 REQUIRED COMPONENTS Svg)

set(ARTWORK_LIST ${CMAKE_SOURCE_DIR}/resources/icons.txt)
set(ARTWORK_SOURCE_DIR ${CMAKE_SOURCE_DIR}/resources/artwork)
set(ARTWORK_BINARY_DIR ${CMAKE_BINARY_DIR}/artwork)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARTWORK_LIST})

add_executable(quorvel_render_artwork ${ARTWORK_SOURCE_DIR}/render_artwork.cpp)
set_target_properties(quorvel_render_artwork PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
target_link_libraries(quorvel_render_artwork PRIVATE Qt5::Svg Qt5::Gui)

set(QUORVEL_LIBRARY_ARTWORK)
set(QUORVEL_EXTERNAL_ARTWORK)
set(library_qrc_files "")
set(VISUAL_DATA_FACTORY_ARTWORK "")
file(STRINGS ${ARTWORK_LIST} artwork_lines)
foreach(line IN LISTS artwork_lines)
    if(line MATCHES "^[ \t]*(#|$)")
        continue()
    endif()
    if(NOT line MATCHES "^:/([^ \t]+)\\.([a-z]+)[ \t]+([0-9]+x[0-9]+)[ \t]+(library|external)[ \t]*$")
        message(FATAL_ERROR "resources/icons.txt: cannot read the line \"${line}\"")
    endif()
    set(name ${CMAKE_MATCH_1})
    set(picture ${CMAKE_MATCH_1}.${CMAKE_MATCH_2})
    set(size ${CMAKE_MATCH_3})
    set(bundle ${CMAKE_MATCH_4})
    set(source ${ARTWORK_SOURCE_DIR}/${name}.svg)
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "resources/icons.txt: :/${picture} has no source resources/artwork/${name}.svg")
    endif()
    set(output ${ARTWORK_BINARY_DIR}/${bundle}/${picture})
    get_filename_component(output_dir ${output} DIRECTORY)
    # Leak reports of a sanitized build would fail the render for memory the toolkit keeps on purpose.
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:quorvel_render_artwork> ${source} ${output} ${size}
        DEPENDS ${source} quorvel_render_artwork
        COMMENT "Rendering :/${picture}"
        VERBATIM)
    if(bundle STREQUAL "library")
        list(APPEND QUORVEL_LIBRARY_ARTWORK ${output})
        string(APPEND library_qrc_files "        <file>${picture}</file>\n")
    else()
        list(APPEND QUORVEL_EXTERNAL_ARTWORK ${output})
        string(APPEND VISUAL_DATA_FACTORY_ARTWORK "        <file alias=\"${picture}\">${output}</file>\n")
    endif()
endforeach()

set(library_qrc ${ARTWORK_BINARY_DIR}/library/artwork.qrc)
file(GENERATE OUTPUT ${library_qrc} CONTENT
"<!DOCTYPE RCC>
<RCC version=\"1.0\">
    <qresource prefix=\"/\">
${library_qrc_files}    </qresource>
</RCC>
")
set(library_qrc_source ${ARTWORK_BINARY_DIR}/qrc_artwork.cpp)
add_custom_command(
    OUTPUT ${library_qrc_source}
    COMMAND Qt5::rcc --name quorvel_artwork ${library_qrc} -o ${library_qrc_source}
    DEPENDS ${library_qrc} ${QUORVEL_LIBRARY_ARTWORK}
    COMMENT "Compiling the library's pictures"
    VERBATIM)
set_source_files_properties(${library_qrc_source} PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
target_sources(Quorvel PRIVATE ${library_qrc_source})
