// The system's side of the tools' atomic outputs: a file of a new name created exclusively, a
// stream synced to the disk, one file renamed over another in one step and the folder synced,
// a file removed. Names
// are UTF-8; FileReplace_posix.cpp and FileReplace_windows.cpp hold the two ways.
#pragma once

#include <cstdio>
#include <string>

namespace file_replace {

// Creates path for writing in binary mode; fails (null, errno set) when it exists already.
std::FILE* CreateNewFile(const std::string& path);

// Hands what stream holds to the disk. 0 or an errno value.
int SyncFile(std::FILE* stream);

// Renames from over to, replacing to when it exists, in one step. 0 or an errno-like code;
// *why gets the reason in words.
int MoveOver(const std::string& from, const std::string& to, std::string* why);

// Hands the folder holding path (its entry for path, after a rename) to the disk, so that a
// power cut after MoveOver cannot bring back the file that was replaced. 0 or an errno value;
// a folder that cannot be synced at all (EINVAL) counts as synced. On Windows MoveOver writes
// through already.
int SyncFolderOf(const std::string& path);

// Removes path; errors are ignored (what is removed is a temporary of ours).
void RemoveFile(const std::string& path);

}  // namespace file_replace
