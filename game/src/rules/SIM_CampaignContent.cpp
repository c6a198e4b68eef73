/*
 * Gates optional scripted content behind the enabled mod folders. A script runs only when an
 * enabled folder supplies it, and it is run with that folder as its source; otherwise the script
 * step is skipped silently.
 */
#include "SIM_CampaignContent.h"

#include "APP_ModSupport.h"
#include "GFileList.h"
#include "SIM_Perception.h"
#include "SIM_Perceptions.h"
#include "SIM_Script.h"
#include "TextHelpers.h"

bool SIM_IsCampaignEnabled()
{
    // Asked by every voter every turn: the names are made once.
    static const std::string MAC = "campaigncraft_osx";
    static const std::string PACK = "campaigncraft";
    APP_ModSupport& mods = APP_GetModSupport();
    return mods.IsEnabled(MAC) || mods.IsEnabled(PACK);
}

std::string SIM_FindCampaignFolder(const std::string& relativePath)
{
    for (const std::string& folder : APP_GetModSupport().EnabledFolders)
    {
        if (!EndsWith(folder, "campaigncraft"))
            continue;
        // A new list for each folder, so a match can only come from the folder being tested.
        GFileList files;
        files.AddFiles(folder + "/" + relativePath);
        if (!files.Files.empty())
            return folder;
    }
    return std::string();
}

void SIM_RunCampaignScript(const std::string& script, int perception)
{
    const std::string folder = SIM_FindCampaignFolder(script);
    if (!folder.empty())
        SIM_GetScript().RunScript(script, folder);
    // Done even when no folder supplied the script; an unknown perception comes back null and is
    // skipped.
    if (SIM_Perception* moved = SIM_GetPerceptions().GetPerception(perception))
        moved->CalculateValue();
}
