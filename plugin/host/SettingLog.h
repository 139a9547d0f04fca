// Environment settings the plug-in cannot use are not ignored in silence: each is written once
// to the host's debug log, with what is used instead, so that whoever set it can see why it
// had no effect.
#pragma once

#include <atomic>
#include <string>

// Writes "NAME is "TEXT", not REQUIREMENT: INSTEAD" to the host's debug log under the plug-in's
// name and the event "setting ignored", once per flag: later calls with the same flag write
// nothing. Nothing is written (and a later call tries again) when the host has not started
// the plug-in or offers no Utility suite.
void LogIgnoredSettingOnce(std::atomic<bool>* logged, const char* name, const char* text,
                           const char* requirement, const std::string& instead);
