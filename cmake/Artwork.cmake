# The library's pictures: every one listed in resources/icons.txt is rendered from its hand-drawn SVG
# source in resources/artwork/ at build time. The "library" ones are compiled into Quorvel; the
# "external" ones go into VisualDataFactory.rcc (cmake/VisualDataFactory.cmake), whose
# qrc template takes them through @VISUAL_DATA_FACTORY_ARTWORK@.
find_package(Qt5 5.15 REQUIRED COMPONENTS Svg)
include(${CMAKE_CURRENT_LIST_DIR}/GeneratedResources.cmake)

set(ARTWORK_LIST ${CMAKE_SOURCE_DIR}/resources/icons.txt)
set(ARTWORK_SOURCE_DIR ${CMAKE_SOURCE_DIR}/resources/artwork)
set(ARTWORK_BINARY_DIR ${CMAKE_BINARY_DIR}/artwork)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARTWORK_LIST})

add_executable(quorvel_render_artwork ${ARTWORK_SOURCE_DIR}/render_artwork.cpp ${ARTWORK_SOURCE_DIR}/GifWriter.cpp
                                      ${ARTWORK_SOURCE_DIR}/GifWriter.h)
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
    quorvel_render_picture(${source} ${output} ${size} "Rendering :/${picture}")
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
quorvel_add_generated_resources(Quorvel quorvel_artwork ${library_qrc} "Compiling the library's pictures"
                                ${QUORVEL_LIBRARY_ARTWORK})
