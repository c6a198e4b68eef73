#pragma once
// File names read from data, mods and missions (script files, names files) become paths only
// through here, so that they stay inside the folders that supplied them.

#include <string>

// The path a file name from data stands for, or "" when the name is refused: empty, absolute,
// or with a ".." component (either separator counts). Without a folder the name must lie in the
// data folder ("data/..." below the working folder); with one, it is taken inside that folder.
std::string SIM_ResolveDataFile(const std::string& name, const std::string& folder);
