# What the build takes from Debian's packages, for the machine's own build and for the Windows
# cross-build alike:
#   nlohmann_json::nlohmann_json   the JSON headers (nlohmann-json3-dev)
#   karvos_stb                     stb's image reader and writer (libstb-dev), header-only
#   GTest::gtest, GTest::gtest_main  GoogleTest (libgtest-dev; built from googletest's sources,
#                                    /usr/src/googletest, when cross-compiling)
# Cross-compiling, the headers come from copies of their own folders: /usr/include as a whole
# never joins the cross-compiler's include path.
set(KARVOS_THIRD_PARTY ${CMAKE_BINARY_DIR}/third_party)

function(karvos_header_copy name source)
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "${source} is missing: install the Debian package that ships it")
    endif()
    file(COPY ${source} DESTINATION ${KARVOS_THIRD_PARTY}/${name}/include)
endfunction()

if(CMAKE_CROSSCOMPILING)
    karvos_header_copy(nlohmann /usr/include/nlohmann)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
    target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE
                               ${KARVOS_THIRD_PARTY}/nlohmann/include)
else()
    find_package(nlohmann_json 3 REQUIRED)
endif()

# stb keeps its headers in a folder of their own, which is included as it is.
if(NOT EXISTS /usr/include/stb/stb_image.h OR NOT EXISTS /usr/include/stb/stb_image_write.h)
    message(FATAL_ERROR "stb's headers are missing: install the Debian package libstb-dev")
endif()
add_library(karvos_stb INTERFACE)
target_include_directories(karvos_stb SYSTEM INTERFACE /usr/include/stb)

if(KARVOS_BUILD_TESTS)
    if(CMAKE_CROSSCOMPILING)
        if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
            message(FATAL_ERROR "googletest's sources are missing: install the Debian package googletest")
        endif()
        set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
        set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
        set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
        add_subdirectory(/usr/src/googletest ${KARVOS_THIRD_PARTY}/googletest EXCLUDE_FROM_ALL)
        if(NOT TARGET GTest::gtest)
            add_library(GTest::gtest ALIAS gtest)
            add_library(GTest::gtest_main ALIAS gtest_main)
        endif()
    else()
        find_package(GTest REQUIRED)
    endif()
endif()
