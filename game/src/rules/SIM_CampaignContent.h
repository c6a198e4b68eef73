#pragma once
// The optional campaign content pack: whether it is enabled, and which enabled mod folder
// supplies one of its files. Its files are never taken from the game's own data.

#include <string>

// True when the pack is enabled under either of its names.
bool SIM_IsCampaignEnabled();

// The first enabled mod folder whose path ends with "campaigncraft" and that holds the file
// at the relative path (a wildcard needs one match); "" when no folder supplies it.
std::string SIM_FindCampaignFolder(const std::string& relativePath);

// Runs the pack's script at that relative path when an enabled pack folder supplies it, then
// works out again the perception (SIM_Perceptions::PERCEPTIONS) it moves, so that the change
// shows at once.
void SIM_RunCampaignScript(const std::string& script, int perception);
