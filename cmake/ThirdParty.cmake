# What the simulated host, the tools and the tests take from elsewhere (the plug-in itself needs
# none of it, see KARVOS_MODULE_ONLY):
#   nlohmann_json::nlohmann_json   the JSON headers (Debian: nlohmann-json3-dev; Homebrew:
#                                  nlohmann-json)
#   karvos_stb                     stb's image reader and writer, header-only (Debian: libstb-dev,
#                                  in include/stb/; Homebrew: stb)
#   GTest::gtest, GTest::gtest_main  GoogleTest (Debian: libgtest-dev; Homebrew: googletest);
#                                  built from googletest's sources, /usr/src/googletest (Debian:
#                                  googletest), when cross-compiling
# The headers are found in the usual prefixes (/usr, /usr/local, Homebrew's /opt/homebrew, or
# CMAKE_PREFIX_PATH; nlohmann-json's CMake package the same way). Cross-compiling, they come from copies of their own folders: the machine's
# include folder as a whole never joins the cross-compiler's include path.
set(KARVOS_THIRD_PARTY ${CMAKE_BINARY_DIR}/third_party)

# karvos_find_headers(VAR NAME HEADER... [SUFFIX dir]): the folder holding every HEADER, searched
# on the machine itself also when cross-compiling; fails the configure, naming the packages,
# when it is not there.
function(karvos_find_headers var name first)
    cmake_parse_arguments(ARG "" "SUFFIX;PACKAGES" "" ${ARGN})
    # The prefixes named last are the ones a target system's own search list (Windows') lacks.
    find_path(${var} NAMES ${first} PATH_SUFFIXES ${ARG_SUFFIX}
              PATHS /usr/include /usr/local/include /opt/homebrew/include NO_CMAKE_FIND_ROOT_PATH
              DOC "The folder of ${name}'s headers")
    if(NOT ${var})
        message(FATAL_ERROR "${name}'s headers (${first}) are missing: install ${ARG_PACKAGES}, "
                            "or name their folder with -D${var}=DIR")
    endif()
    foreach(header IN LISTS ARG_UNPARSED_ARGUMENTS)
        if(NOT EXISTS "${${var}}/${header}")
            message(FATAL_ERROR "${${var}} holds ${first} but not ${header}: install ${ARG_PACKAGES}")
        endif()
    endforeach()
endfunction()

if(CMAKE_CROSSCOMPILING)
    karvos_find_headers(KARVOS_NLOHMANN_JSON_INCLUDE_DIR nlohmann-json nlohmann/json.hpp
                        PACKAGES "nlohmann-json3-dev (Debian) or nlohmann-json (Homebrew)")
    file(COPY ${KARVOS_NLOHMANN_JSON_INCLUDE_DIR}/nlohmann
         DESTINATION ${KARVOS_THIRD_PARTY}/nlohmann/include)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
    target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE
                               ${KARVOS_THIRD_PARTY}/nlohmann/include)
else()
    find_package(nlohmann_json 3 REQUIRED)
endif()

# Debian keeps stb's headers in a folder of their own (include/stb), Homebrew beside the others.
karvos_find_headers(KARVOS_STB_INCLUDE_DIR stb stb_image.h stb_image_write.h SUFFIX stb
                    PACKAGES "libstb-dev (Debian) or stb (Homebrew)")
if(CMAKE_CROSSCOMPILING)
    file(COPY ${KARVOS_STB_INCLUDE_DIR}/stb_image.h ${KARVOS_STB_INCLUDE_DIR}/stb_image_write.h
         DESTINATION ${KARVOS_THIRD_PARTY}/stb/include)
    set(karvos_stb_dir ${KARVOS_THIRD_PARTY}/stb/include)
else()
    set(karvos_stb_dir ${KARVOS_STB_INCLUDE_DIR})
endif()
add_library(karvos_stb INTERFACE)
target_include_directories(karvos_stb SYSTEM INTERFACE ${karvos_stb_dir})

if(KARVOS_BUILD_TESTS)
    if(CMAKE_CROSSCOMPILING)
        set(KARVOS_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH
            "GoogleTest's sources, built with the cross-compiler")
        if(NOT EXISTS ${KARVOS_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
            message(FATAL_ERROR "googletest's sources are missing: install the Debian package "
                                "googletest, or name them with -DKARVOS_GOOGLETEST_SOURCE_DIR=DIR")
        endif()
        set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
        set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
        set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
        add_subdirectory(${KARVOS_GOOGLETEST_SOURCE_DIR} ${KARVOS_THIRD_PARTY}/googletest
                         EXCLUDE_FROM_ALL)
        if(NOT TARGET GTest::gtest)
            add_library(GTest::gtest ALIAS gtest)
            add_library(GTest::gtest_main ALIAS gtest_main)
        endif()
    else()
        find_package(GTest REQUIRED)
    endif()
endif()
