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
list(APPEND KARVOS_TEST_LIBS_tools karvos_test_process nlohmann_json::nlohmann_json)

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
