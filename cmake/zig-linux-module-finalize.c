/* Linked into every shared library and module of the zig-linux-libcxx.cmake build. A shared
 * object's static destructors are registered with __cxa_atexit under the object's own handle
 * (__dso_handle) and must run when it is unloaded: GCC's start files call __cxa_finalize for
 * that, zig's do not. Without this, the destructors of an unloaded module run at the program's
 * exit, into code no longer mapped. */
extern void* __dso_handle;
extern void __cxa_finalize(void* dso);

__attribute__((destructor)) static void karvos_finalize_module(void) {
    __cxa_finalize(&__dso_handle);
}
