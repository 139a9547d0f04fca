# Read after CMake's own rules for Linux in a zig-linux-libcxx.cmake build: every shared library
# and module links the object that runs its static destructors when it is unloaded.
foreach(lang C CXX)
    string(APPEND CMAKE_SHARED_LIBRARY_CREATE_${lang}_FLAGS " \"${KARVOS_MODULE_FINALIZE_OBJECT}\"")
    string(APPEND CMAKE_SHARED_MODULE_CREATE_${lang}_FLAGS " \"${KARVOS_MODULE_FINALIZE_OBJECT}\"")
endforeach()
