#pragma once
// One content pack of "data/dlc.txt", as the content-pack bar shows it. Copied by value.

#include <string>

struct SIM_DLCPackage
{
    bool BInstalled = false; // its presence file was found in the data or in a mod package
    std::string ID;          // names its presence file, "data/installs/" + ID + ".txt"
    std::string Name;        // shown in the icon's tooltip
    std::string Unused1, Unused2;
    std::string Icon;        // texture file name
    std::string WebPage;     // opened when the icon of a pack that is not installed is clicked
    std::string ExtraText;   // kept, not shown
    int ExtraNumber = 0;     // kept, not shown
};
