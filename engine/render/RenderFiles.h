#pragma once
// File access of the renderer: names from data checked before they become paths, whole
// files read into memory, folder listings sorted by name.

#include <cstdint>
#include <string>
#include <vector>

namespace RenderFiles
{
// True when a name from data, a mod or a save may be looked up inside a bitmap or shader
// folder: not empty, not absolute and without a ".." component.
bool IsSafeName(const std::string& name);

bool Exists(const std::string& path);
// Reads the whole file; false when it cannot be opened or read.
bool ReadAll(const std::string& path, std::vector<uint8_t>& bytes);
// The sub-folders of a folder (names only, sorted, hidden ones skipped).
std::vector<std::string> SubFolders(const std::string& folder);
// The files matching "folder/*.ext" (full paths, sorted, case-insensitive extension match).
std::vector<std::string> MatchFiles(const std::string& pattern);
// Writes bytes to a temporary file beside path and renames it into place; false on any failure,
// leaving no file behind.
bool WriteAtomically(const std::string& path, const std::vector<uint8_t>& bytes);
} // namespace RenderFiles
