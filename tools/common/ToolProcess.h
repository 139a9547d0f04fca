// How a tool meets its system at start-up: its arguments as UTF-8, standard output and error
// passing bytes unchanged, and the file it runs from. ToolProcess_posix.cpp and
// ToolProcess_windows.cpp hold the two ways.
#pragma once

#include <string>
#include <vector>

namespace tool_process {

// The arguments after the program's name, as UTF-8 on every system. On Windows they are taken
// from the UTF-16 command line, so that names outside the code page arrive whole.
std::vector<std::string> Arguments(int argc, char** argv);

// Standard output and standard error write the bytes they are given: UTF-8 text stays as it
// is and a line ends with "\n" alone on every system.
void UseBinaryStandardStreams();

// The running program's file, an absolute UTF-8 name; argv0 made absolute when the system
// cannot tell.
std::string ExecutablePath(const char* argv0);

}  // namespace tool_process
