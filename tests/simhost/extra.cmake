# Fake plug-in modules for the host's tests and the simhost command-line tests: they register
# what a test needs and make chosen suite calls, with no plug-in code in them. They are named
# and built as the host's plug-ins are on the system: .aex DLLs carrying a PiPL on Windows,
# .so shared objects elsewhere.
if(WIN32)
    set(simhost_fake_suffix .aex)
else()
    set(simhost_fake_suffix .so)
endif()

# simhost_fake_module(NAME SOURCE [ENTRY_POINT NAME] [PIPL --set KEY=VALUE ... | NO_PIPL]
#                     [PIPL_RC FILE]): the module simhost_fake_NAME. On Windows it carries the
# plug-in's PiPL with the fields given changed, the resource script given, or none at all.
function(simhost_fake_module name source)
    cmake_parse_arguments(ARG "NO_PIPL" "ENTRY_POINT;PIPL_RC" "PIPL" ${ARGN})
    set(target simhost_fake_${name})
    add_library(${target} MODULE ${CMAKE_CURRENT_LIST_DIR}/fake/${source})
    target_link_libraries(${target} PRIVATE karvos_sdk)
    target_compile_options(${target} PRIVATE -Wno-multichar)
    if(ARG_ENTRY_POINT)
        target_compile_definitions(${target} PRIVATE FAKE_MODULE_ENTRY_POINT=${ARG_ENTRY_POINT})
    endif()
    set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ${simhost_fake_suffix})
    if(WIN32)
        if(ARG_PIPL_RC)
            target_sources(${target} PRIVATE ${ARG_PIPL_RC})
        elseif(NOT ARG_NO_PIPL)
            karvos_windows_pipl(rc fake_${name} ${ARG_PIPL})
            target_sources(${target} PRIVATE ${rc})
        endif()
    endif()
    set_property(GLOBAL APPEND PROPERTY SIMHOST_FAKE_MODULES ${target})
endfunction()

simhost_fake_module(empty FakeEmptyModule.cpp)
simhost_fake_module(import FakeImportModule.cpp)
# A plug-in of our own that walks the project through the getters (walker/ProjectWalker.cpp):
# built against sdk/ as the plug-in is, with the constants sdk/ does not declare yet.
simhost_fake_module(walker ../walker/ProjectWalker.cpp)
target_include_directories(simhost_fake_walker PRIVATE ${PROJECT_SOURCE_DIR})
if(WIN32)
    # What the host refuses, each for one reason, and a module whose PiPL names an entry point
    # other than EntryPointFunc (the only one it exports).
    simhost_fake_module(no_pipl FakeEmptyModule.cpp NO_PIPL)
    simhost_fake_module(other_kind FakeEmptyModule.cpp PIPL --set kind=XXXX)
    simhost_fake_module(no_entry FakeEmptyModule.cpp PIPL --set entry_point=)
    simhost_fake_module(missing_entry FakeEmptyModule.cpp PIPL --set entry_point=NoSuchEntry)
    simhost_fake_module(named_entry FakeImportModule.cpp ENTRY_POINT FakeNamedEntry
                        PIPL --set entry_point=FakeNamedEntry)
    # The plug-in's PiPL cut to 40 bytes (inside its second property), in a resource script of
    # the generator's making.
    set(simhost_cut_pipl ${CMAKE_CURRENT_BINARY_DIR}/simhost-pipl/cut.bin)
    set(simhost_cut_rc ${CMAKE_CURRENT_BINARY_DIR}/simhost-pipl/cut.rc)
    add_custom_command(
        OUTPUT ${simhost_cut_pipl} ${simhost_cut_rc}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/simhost-pipl
        COMMAND Python3::Interpreter -c
                "import sys; open(sys.argv[2], 'wb').write(open(sys.argv[1], 'rb').read()[:40])"
                ${KARVOS_PIPL_WINDOWS} ${simhost_cut_pipl}
        COMMAND Python3::Interpreter ${KARVOS_RESOURCE_GENERATOR} ${KARVOS_PLUGIN_DESCRIPTION}
                windows-rc ${simhost_cut_rc} ${simhost_cut_pipl}
        DEPENDS ${KARVOS_PIPL_WINDOWS} ${KARVOS_RESOURCE_GENERATOR} ${KARVOS_PLUGIN_DESCRIPTION}
        VERBATIM)
    simhost_fake_module(damaged_pipl FakeEmptyModule.cpp PIPL_RC ${simhost_cut_rc})
    add_dependencies(simhost_fake_damaged_pipl karvos_plugin_resources)
endif()

# PiPLs made by the resource generator for the parser's tests, on every system: the plug-in's
# own and copies with one field changed.
set(simhost_pipl_dir ${CMAKE_CURRENT_BINARY_DIR}/simhost-pipl)
set(simhost_pipl_files)
foreach(simhost_pipl_variant IN ITEMS "other_kind|kind=XXXX" "no_entry|entry_point="
                                     "named_entry|entry_point=FakeNamedEntry")
    string(REPLACE "|" ";" simhost_pipl_variant "${simhost_pipl_variant}")
    list(GET simhost_pipl_variant 0 simhost_pipl_name)
    list(GET simhost_pipl_variant 1 simhost_pipl_setting)
    set(simhost_pipl_file ${simhost_pipl_dir}/${simhost_pipl_name}.bin)
    add_custom_command(
        OUTPUT ${simhost_pipl_file}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${simhost_pipl_dir}
        COMMAND Python3::Interpreter ${KARVOS_RESOURCE_GENERATOR} ${KARVOS_PLUGIN_DESCRIPTION}
                windows-pipl ${simhost_pipl_file} --set ${simhost_pipl_setting}
        DEPENDS ${KARVOS_RESOURCE_GENERATOR} ${KARVOS_PLUGIN_DESCRIPTION}
        VERBATIM)
    list(APPEND simhost_pipl_files ${simhost_pipl_file})
endforeach()
add_custom_target(simhost_pipl_fixtures DEPENDS ${simhost_pipl_files})
add_dependencies(simhost_pipl_fixtures karvos_plugin_resources)

# The host's tests also check the command line's PNG output.
list(APPEND KARVOS_TEST_LIBS_simhost simhost_cli_core karvos_stb)

# The test programs are made after this file is read: hang the modules and the paths of their
# files on them at the end.
function(simhost_fake_module_dependencies)
    get_property(modules GLOBAL PROPERTY SIMHOST_FAKE_MODULES)
    foreach(test_target IN ITEMS test_simhost test_tools)
        if(NOT TARGET ${test_target})
            continue()
        endif()
        add_dependencies(${test_target} ${modules})
        foreach(module IN LISTS modules)
            string(TOUPPER ${module} macro)
            target_compile_definitions(${test_target} PRIVATE
                                       ${macro}_PATH="$<TARGET_FILE:${module}>")
        endforeach()
    endforeach()
    if(TARGET test_simhost)
        add_dependencies(test_simhost simhost_pipl_fixtures)
        target_compile_definitions(test_simhost PRIVATE
            SIMHOST_PIPL_DIR="${simhost_pipl_dir}"
            KARVOS_PIPL_WINDOWS="${KARVOS_PIPL_WINDOWS}")
    endif()
endfunction()
cmake_language(DEFER CALL simhost_fake_module_dependencies)
