# Build steps shared by the pictures and catalogues that are made at build time.
include_guard(GLOBAL)

# Renders a hand-drawn SVG source to the bitmap output at size (WIDTHxHEIGHT) with the render tool of
# cmake/Artwork.cmake.
function(quorvel_render_picture source output size comment)
    get_filename_component(output_dir ${output} DIRECTORY)
    # Leak reports of a sanitized build would fail the render for memory the toolkit keeps on purpose;
    # its only threads are Qt's own, which scale the picture, so ThreadSanitizer is not asked either.
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 TSAN_OPTIONS=report_bugs=0
                $<TARGET_FILE:quorvel_render_artwork> ${source} ${output} ${size}
        DEPENDS ${source} quorvel_render_artwork
        COMMENT "${comment}"
        VERBATIM)
endfunction()

# Compiles a resource collection written at build time into the target; AUTORCC only follows the
# collections among the sources. The remaining arguments are the files the collection lists.
function(quorvel_add_generated_resources target name qrc comment)
    get_filename_component(qrc_dir ${qrc} DIRECTORY)
    set(source ${qrc_dir}/qrc_${name}.cpp)
    add_custom_command(
        OUTPUT ${source}
        COMMAND Qt5::rcc --name ${name} ${qrc} -o ${source}
        DEPENDS ${qrc} ${ARGN}
        COMMENT "${comment}"
        VERBATIM)
    set_source_files_properties(${source} PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${source})
endfunction()

# Compiles the translation source ts (a .ts file) with lrelease and carries the result in the target
# as ":/translations/<name of ts>.qm". The compiled file is written to dir.
function(quorvel_add_compiled_translation target ts dir comment)
    find_package(Qt5LinguistTools 5.15 REQUIRED)
    get_filename_component(base ${ts} NAME_WE)
    set_source_files_properties(${ts} PROPERTIES OUTPUT_LOCATION ${dir})
    qt5_add_translation(qm ${ts})
    set(qrc ${dir}/${base}.qrc)
    file(GENERATE OUTPUT ${qrc} CONTENT
"<!DOCTYPE RCC>
<RCC version=\"1.0\">
    <qresource prefix=\"/translations\">
        <file>${base}.qm</file>
    </qresource>
</RCC>
")
    quorvel_add_generated_resources(${target} ${base} ${qrc} "${comment}" ${qm})
endfunction()
