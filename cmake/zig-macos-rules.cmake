# How the macOS module and the tools are linked in a zig-macos.cmake build: by ld64.lld as a
# Mach-O bundle or executable, with the C++ runtime zig builds for the target linked in. Read after CMake's own rules for
# Darwin, whose link rule calls the compiler.

# The archives zig builds for the target: linking a small library with libc++ shows where they
# are (zig keeps them in its cache, so this takes long only the first time). Asked again when
# zig's cache no longer holds what an earlier configure found.
foreach(archive IN LISTS KARVOS_MACOS_RUNTIME)
    if(NOT EXISTS "${archive}")
        unset(KARVOS_MACOS_RUNTIME CACHE)
        unset(KARVOS_MACOS_RUNTIME)
        break()
    endif()
endforeach()
if(NOT KARVOS_MACOS_RUNTIME)
    set(probe_dir ${CMAKE_BINARY_DIR}/CMakeFiles/zig-runtime)
    file(MAKE_DIRECTORY ${probe_dir})
    file(WRITE ${probe_dir}/probe.zig "export fn karvos_runtime_probe() void {}\n")
    execute_process(
        COMMAND ${KARVOS_ZIG} build-lib -dynamic -lc++ -target ${CMAKE_CXX_COMPILER_TARGET}
                -O ReleaseFast --verbose-link probe.zig
        WORKING_DIRECTORY ${probe_dir}
        RESULT_VARIABLE probe_result
        OUTPUT_VARIABLE probe_output
        ERROR_VARIABLE probe_output)
    if(NOT probe_result EQUAL 0)
        message(FATAL_ERROR "zig could not build its C++ runtime for ${CMAKE_CXX_COMPILER_TARGET}:\n"
                            "${probe_output}")
    endif()
    set(runtime)
    foreach(archive libcompiler_rt.a libc++abi.a libc++.a)
        string(REPLACE "+" "\\+" pattern "${archive}")
        string(REGEX MATCH "[^ \n]*/${pattern}" path "${probe_output}")
        if(NOT path OR NOT EXISTS "${path}")
            message(FATAL_ERROR "zig's link of its C++ runtime names no ${archive}:\n${probe_output}")
        endif()
        list(APPEND runtime "${path}")
    endforeach()
    set(KARVOS_MACOS_RUNTIME "${runtime}" CACHE INTERNAL
        "compiler-rt, libc++abi and libc++ for the target, as zig builds them")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KARVOS_MACOS_RUNTIME)

if(CMAKE_BUILD_TYPE AND NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    message(WARNING "CMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}: without optimisation zig compiles in "
                    "trapping undefined-behaviour checks; the module for users is built in Release")
endif()

get_filename_component(karvos_zig_dir "${KARVOS_ZIG}" DIRECTORY)
set(KARVOS_MACOS_LIBSYSTEM "${karvos_zig_dir}/lib/libc/darwin/libSystem.11.tbd")
if(NOT EXISTS "${KARVOS_MACOS_LIBSYSTEM}")
    message(FATAL_ERROR "${KARVOS_MACOS_LIBSYSTEM} is missing: not a Zig 0.11 installation")
endif()

set(karvos_runtime_args)
foreach(archive IN LISTS KARVOS_MACOS_RUNTIME)
    string(APPEND karvos_runtime_args " \"${archive}\"")
endforeach()

# -S: no debug notes (stabs), which would name the folders zig built its runtime in.
foreach(lang C CXX)
    # zig passes no -v to a linker (CMake's compiler checks ask for the compiler's alone).
    set(CMAKE_${lang}_VERBOSE_FLAG "-v")
    # The linker is called directly: LINKER: options reach it as they are.
    set(CMAKE_${lang}_LINKER_WRAPPER_FLAG " ")
    set(CMAKE_${lang}_LINKER_WRAPPER_FLAG_SEP)
    set(CMAKE_${lang}_CREATE_SHARED_MODULE
        "\"${KARVOS_LD64}\" -arch ${CMAKE_OSX_ARCHITECTURES} -bundle -platform_version macos ${CMAKE_OSX_DEPLOYMENT_TARGET} ${CMAKE_OSX_DEPLOYMENT_TARGET} -dead_strip -S -F \"${KARVOS_MACOS_FRAMEWORKS}\" <LINK_FLAGS> -o <TARGET> <OBJECTS> <LINK_LIBRARIES>${karvos_runtime_args} \"${KARVOS_MACOS_LIBSYSTEM}\"")
    # The tools (simhost, vlmtool): executables with the same runtime, starting at main.
    set(CMAKE_${lang}_LINK_EXECUTABLE
        "\"${KARVOS_LD64}\" -arch ${CMAKE_OSX_ARCHITECTURES} -execute -platform_version macos ${CMAKE_OSX_DEPLOYMENT_TARGET} ${CMAKE_OSX_DEPLOYMENT_TARGET} -dead_strip -S -F \"${KARVOS_MACOS_FRAMEWORKS}\" <LINK_FLAGS> -o <TARGET> <OBJECTS> <LINK_LIBRARIES>${karvos_runtime_args} \"${KARVOS_MACOS_LIBSYSTEM}\"")
endforeach()
