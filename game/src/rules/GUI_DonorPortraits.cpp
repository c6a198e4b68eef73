/*
 * Names a portrait file that no donor in SIM_GetFundraising already holds. CountPortraits works
 * out from the enabled folders how many pictures each gender has; GetNewDonorPortrait then builds
 * candidate names from those counts without looking at the disk. The counts must therefore be
 * taken again when the enabled folders change.
 */
#include "GUI_DonorPortraits.h"

#include "APP_ModSupport.h"
#include "GFileList.h"
#include "GRandom.h"
#include "SIM_Donor.h"
#include "SIM_Format.h"
#include "SIM_Fundraising.h"
#include "TextHelpers.h"

#include <algorithm>

GUI_DonorPortraits::GUI_DonorPortraits()
{
    CountPortraits();
}

void GUI_DonorPortraits::CountPortraits()
{
    GFileList male;
    GFileList female;
    BPackEnabled = false;
    for (const std::string& folder : APP_GetModSupport().EnabledFolders)
    {
        if (!EndsWith(folder, "campaigncraft"))
            continue;
        BPackEnabled = true;
        male.AddFiles(folder + "/data/bitmaps/donors/male/*.png");
        female.AddFiles(folder + "/data/bitmaps/donors/female/*.png");
        // Either gender ends the search, so a folder with only male pictures leaves FemaleCount at
        // 0 even when a later folder has female ones.
        if (!male.Files.empty() || !female.Files.empty())
            break;
    }
    MaleCount = static_cast<int>(male.Files.size());
    FemaleCount = static_cast<int>(female.Files.size());
}

std::string GUI_DonorPortraits::GetNewDonorPortrait(int32_t gender) const
{
    const char letter = gender == GENDER_MALE ? 'm' : 'f';
    const int count = gender == GENDER_MALE ? MaleCount : FemaleCount;
    if (!BPackEnabled)
        return std::string();
    // With the pack, drawn whether or not its pictures are there, so that the game's course never
    // hangs on picture files: a tree whose generated pictures are missing plays the same game.
    int r = GRandom::RandomChoice(std::max(count, 1));
    if (count <= 0)
        return std::string();
    const SIM_Fundraising& fundraising = SIM_GetFundraising();
    for (int tries = 0; tries < count; ++tries)
    {
        const std::string name = SIM_Format("don_%c_%d.png", letter, r);
        bool used = false;
        for (const auto& donor : fundraising.Donors)
        {
            if (donor && donor->Portrait == name)
                used = true;
        }
        if (!used)
            return name;
        // Steps on with wrap-around, trying each number once: with 3 pictures and a start at 2,
        // the order is 2, 0, 1.
        r = r + 1 == count ? 0 : r + 1;
    }
    return std::string();
}

GUI_DonorPortraits& GUI_GetDonorPortraits()
{
    static GUI_DonorPortraits instance;
    return instance;
}
