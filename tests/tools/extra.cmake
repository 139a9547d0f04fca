# The tools' tests run the built programs as a user does, through a helper with one file per
# system (platform/RunProgram_*.cpp); tests that only one system can run sit beside it as
# platform/*Test_<system>.cpp.
file(GLOB tools_test_process_sources CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_LIST_DIR}/platform/RunProgram_*.cpp)
karvos_platform_sources(tools_test_process_sources)
add_library(karvos_test_process STATIC ${tools_test_process_sources})
target_include_directories(karvos_test_process PUBLIC ${CMAKE_CURRENT_LIST_DIR}/platform)
# How the programs it starts are run where the system cannot run them by itself (cross builds).
target_compile_definitions(karvos_test_process PRIVATE KARVOS_TEST_EMULATOR="${karvos_test_emulator}")
list(APPEND KARVOS_TEST_LIBS_tools karvos_test_process karvos_tool_png nlohmann_json::nlohmann_json)

function(tools_test_platform_parts)
    if(NOT TARGET test_tools)
        return()
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/platform/*Test_*.cpp)
    karvos_platform_sources(sources)
    target_sources(test_tools PRIVATE ${sources})
    # The programs run, named as built, and the plug-in they import with.
    target_compile_definitions(test_tools PRIVATE SIMHOST_PROGRAM="$<TARGET_FILE:simhost_cli>"
                                                  VLMTOOL_PROGRAM="$<TARGET_FILE:vlmtool>")
    add_dependencies(test_tools karvos_import)
endfunction()
cmake_language(DEFER CALL tools_test_platform_parts)

# The reports in a browser: headless Chromium (Debian's chromium, which scripts/test installs)
# opens them from disk. Only where the programs run on this Linux machine as they are: not in
# the cross builds whose tests run under Wine or qemu, but in the libc++ build, which has a
# toolchain file of its own for this very machine. Registered only where chromium is found.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux"
   AND CMAKE_SYSTEM_PROCESSOR STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR
   AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    find_program(KARVOS_CHROMIUM NAMES chromium chromium-browser)
    find_program(KARVOS_TIMEOUT_PROGRAM NAMES timeout)
    if(KARVOS_CHROMIUM AND KARVOS_TIMEOUT_PROGRAM)
        add_executable(test_tools_browser ${CMAKE_CURRENT_LIST_DIR}/browser/ReportBrowserTest.cpp)
        target_include_directories(test_tools_browser PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}
                                   ${CMAKE_CURRENT_LIST_DIR})
        target_link_libraries(test_tools_browser PRIVATE karvos_test_process GTest::gtest
                              GTest::gtest_main)
        target_compile_definitions(test_tools_browser PRIVATE
            KARVOS_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
            KARVOS_CHROMIUM="${KARVOS_CHROMIUM}"
            KARVOS_TIMEOUT_PROGRAM="${KARVOS_TIMEOUT_PROGRAM}"
            SIMHOST_PROGRAM="$<TARGET_FILE:simhost_cli>"
            KARVOS_MODULE_PATH="$<TARGET_FILE:karvos_import>")
        add_dependencies(test_tools_browser simhost_cli karvos_import)
        gtest_discover_tests(test_tools_browser DISCOVERY_TIMEOUT 60
            PROPERTIES ENVIRONMENT "KARVOS_TMP=${CMAKE_BINARY_DIR}/test-tmp" TIMEOUT 600)
    else()
        message(STATUS "chromium not found: the HTML reports are not checked in a browser")
    endif()
endif()
