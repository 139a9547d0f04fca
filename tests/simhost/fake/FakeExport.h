// The fake modules' one export: undecorated C linkage, visible outside the module, under the
// name the build gives (EntryPointFunc unless FAKE_MODULE_ENTRY_POINT says otherwise).
#pragma once

#ifndef FAKE_MODULE_ENTRY_POINT
#define FAKE_MODULE_ENTRY_POINT EntryPointFunc
#endif

#ifdef _WIN32
#define FAKE_MODULE_EXPORT extern "C" __declspec(dllexport)
#else
#define FAKE_MODULE_EXPORT extern "C" __attribute__((visibility("default")))
#endif
