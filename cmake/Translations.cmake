# The library's English texts: resources/translations/quorvel_en.ts holds the translations of every
# text the library's own code marks for translation (gui/, core/, translation/), compiled with
# lrelease and carried in the library as ":/translations/quorvel_en.qm" (LibraryTranslation installs
# it). The data labels' value items and units have their own file beside the program (host/languages/).
#
# "cmake --build build --target update_translations" brings the .ts file in step with the sources
# (lupdate: new texts come in unfinished, texts no longer in the code go); the test
# tst_TranslationFiles runs the same extraction and fails while a text has no finished translation.
include_guard(GLOBAL)
find_package(Qt5LinguistTools 5.15 REQUIRED)
include(${CMAKE_SOURCE_DIR}/cmake/GeneratedResources.cmake)

set(QUORVEL_TRANSLATION_TS ${CMAKE_SOURCE_DIR}/resources/translations/quorvel_en.ts)
set(QUORVEL_TRANSLATION_DIR ${CMAKE_BINARY_DIR}/translations)

# What lupdate reads, one entry a line: the include path (the sources include each other from the
# root, and lupdate needs the headers to name a class's context with its namespaces) and the files.
file(GLOB_RECURSE quorvel_translated_sources CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/gui/*.cpp ${CMAKE_SOURCE_DIR}/gui/*.h ${CMAKE_SOURCE_DIR}/gui/*.ui
     ${CMAKE_SOURCE_DIR}/core/*.cpp ${CMAKE_SOURCE_DIR}/core/*.h ${CMAKE_SOURCE_DIR}/core/*.ui
     ${CMAKE_SOURCE_DIR}/translation/*.cpp ${CMAKE_SOURCE_DIR}/translation/*.h)
list(FILTER quorvel_translated_sources EXCLUDE REGEX "/translation/DataLabelValues\\.cpp$")
list(SORT quorvel_translated_sources)
list(JOIN quorvel_translated_sources "\n" quorvel_translated_lines)
set(QUORVEL_TRANSLATION_SOURCES_LIST ${QUORVEL_TRANSLATION_DIR}/quorvel_sources.lst)
file(GENERATE OUTPUT ${QUORVEL_TRANSLATION_SOURCES_LIST}
     CONTENT "-I${CMAKE_SOURCE_DIR}\n${quorvel_translated_lines}\n")
set(QUORVEL_LUPDATE_OPTIONS -silent -no-obsolete -locations none)

add_custom_target(update_translations
    COMMAND Qt5::lupdate ${QUORVEL_LUPDATE_OPTIONS} @${QUORVEL_TRANSLATION_SOURCES_LIST} -ts ${QUORVEL_TRANSLATION_TS}
    COMMENT "Bringing resources/translations/quorvel_en.ts in step with the library's sources"
    VERBATIM)

quorvel_add_compiled_translation(Quorvel ${QUORVEL_TRANSLATION_TS} ${QUORVEL_TRANSLATION_DIR}
                                 "Compiling the library's English texts into the library")
