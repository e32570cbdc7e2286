# SPDX-License-Identifier: GPL-3.0-or-later
# The program's floors: one static library a folder, linked only to the
# floors below it and to the Qt modules it needs.
#
#   torvelin_add_floor(torvelin_rules FOLDER rules
#       SOURCES Clock.h Clock.cpp ...
#       LINKS torvelin_kana Qt6::Core)
#
# Code includes a floor's headers by folder ("rules/Clock.h").  A floor's
# include root holds its own folder and nothing else (a link to it), so a
# target sees only the folders of the floors it links: an include that runs
# up or sideways finds no file and fails the build, instead of compiling
# against a floor the library does not link.
function(torvelin_add_floor target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "SOURCES;LINKS")
    add_library(${target} STATIC ${arg_SOURCES})
    torvelin_include_folder(${target} PUBLIC ${arg_FOLDER})
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
    # Every floor's sources are where lupdate finds the texts to translate
    # (translations/CMakeLists.txt): a new floor is read without more ado.
    # A source made at build time is named by its whole path already.
    foreach(source IN LISTS arg_SOURCES)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
        set_property(GLOBAL APPEND PROPERTY TORVELIN_FLOOR_SOURCES ${source})
    endforeach()
endfunction()

# Lets target include the headers of one folder by name ("speech/Voice.h"),
# through an include root that holds that folder alone.
function(torvelin_include_folder target scope folder)
    set(root ${PROJECT_BINARY_DIR}/floors/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()
