# Fake plug-in modules for the host's tests and the simhost command-line tests: they register
# what a test needs and make chosen suite calls, with no plug-in code in them.
foreach(fake IN ITEMS empty import)
    set(fake_target simhost_fake_${fake})
    if(fake STREQUAL "empty")
        set(fake_source ${CMAKE_CURRENT_LIST_DIR}/fake/FakeEmptyModule.cpp)
    else()
        set(fake_source ${CMAKE_CURRENT_LIST_DIR}/fake/FakeImportModule.cpp)
    endif()
    add_library(${fake_target} MODULE ${fake_source})
    target_link_libraries(${fake_target} PRIVATE karvos_sdk)
    target_compile_options(${fake_target} PRIVATE -Wno-multichar)
    set_target_properties(${fake_target} PROPERTIES PREFIX "" SUFFIX ".so")
endforeach()

# The host's tests also check the command line's PNG output.
list(APPEND KARVOS_TEST_LIBS_simhost simhost_cli_core karvos_stb)

# The test programs are made after this file is read: hang the modules on them at the end.
function(simhost_fake_module_dependencies)
    foreach(test_target IN ITEMS test_simhost test_tools)
        if(TARGET ${test_target})
            add_dependencies(${test_target} simhost_fake_empty simhost_fake_import)
        endif()
    endforeach()
endfunction()
cmake_language(DEFER CALL simhost_fake_module_dependencies)
