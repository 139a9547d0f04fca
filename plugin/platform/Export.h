// Marks the plug-in's one export: undecorated C linkage, visible outside the module.
#pragma once

#ifdef _WIN32
#define KARVOS_EXPORT extern "C" __declspec(dllexport)
#else
#define KARVOS_EXPORT extern "C" __attribute__((visibility("default")))
#endif
