/*
 * Draws random variants and colours for minister portraits, and has portrait textures composed
 * through the render hooks. The first call of GetLayerChoice or GetRandomColor runs Load, which
 * fills the palettes, variant counts and picture names that later calls look up. PreCacheMinisters
 * and ComposeIfMissing use none of that data. They take the render lock, begin a composition,
 * compose the portraits whose BCached is false, then end the composition and unlock, in that
 * order.
 */
#include "SIM_PortraitManager.h"

#include "CSV.h"
#include "GDebugEngine.h"
#include "GFileList.h"
#include "GRand.h"
#include "IniLoader.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_RenderHooks.h"
#include "TextHelpers.h"

#include <algorithm>

namespace
{
// Between a Begin and an End of the portrait composition, with the render lock held.
void ComposeUnlessCached(SIM_MinisterPortrait& portrait)
{
    portrait.CheckCached();
    // BCached takes the result of the composition, so a portrait that failed stays uncached and is
    // tried again on the next call.
    if (!portrait.BCached)
        portrait.BCached = SIM_GetRenderHooks().ComposeMinisterPortrait(portrait);
}

// Indexed by COLORLISTS, so the order must match the enum: "hair" at index 2 is COLORS_HAIR. A new
// palette needs its name here at the same position.
const char* const COLOUR_SECTIONS[SIM_PortraitManager::NUM_COLORLISTS] = {
    "skin", "blackskin", "hair", "blackhair", "tie", "shirt", "eyes", "jacket", "femalejacket",
};

// Indexed by VARIETIES in the same way: "male_hair" at index 3 fills the count of
// VARIETY_MALE_HAIR.
const char* const VARIETY_KEYS[SIM_PortraitManager::NUM_VARIETIES] = {
    "male_faces",   "male_suits",     "male_glasses", "male_hair",       "female_faces",
    "female_suits", "female_glasses", "female_hair",  "female_earrings",
};

const char* const LAYER_PATTERNS[] = {
    "data/bitmaps/ministers/female/faces/*.dds", "data/bitmaps/ministers/female/glasses/*.dds",
    "data/bitmaps/ministers/female/hair/*.dds",  "data/bitmaps/ministers/female/suits/*.dds",
    "data/bitmaps/ministers/male/faces/*.dds",   "data/bitmaps/ministers/male/glasses/*.dds",
    "data/bitmaps/ministers/male/hair/*.dds",    "data/bitmaps/ministers/male/suits/*.dds",
};
} // namespace

void SIM_PortraitManager::Load()
{
    // Marked first, so that the file is read once per process whatever it holds.
    BLoaded = true;
    // LoadColors appends, and Load does not test BLoaded itself. Callers test it first, or each
    // palette would be filled a second time.
    for (int list = 0; list < NUM_COLORLISTS; ++list)
        LoadColors(ColoursFile, COLOUR_SECTIONS[list], static_cast<COLORLISTS>(list));
    IniLoader varieties;
    varieties.LoadSection("varieties", ColoursFile);
    for (int kind = 0; kind < NUM_VARIETIES; ++kind)
        VarietyCounts[kind] = varieties.GetValueI(VARIETY_KEYS[kind]);
    // Names already added through AddValidResources are kept, and the standard folders are then
    // not listed.
    if (ValidResources.empty())
    {
        for (const char* pattern : LAYER_PATTERNS)
            AddValidResources(pattern);
    }
}

void SIM_PortraitManager::LoadColors(const std::string& file, const std::string& section, COLORLISTS list)
{
    if (list < 0 || list >= NUM_COLORLISTS)
        return;
    IniLoader loader;
    loader.LoadSection(section, file);
    // The colour is in the entry's key, not its value: a key of "200,150,120" becomes r 200, g
    // 150, b 120, and the alpha is fixed at 255. A colour listed twice is stored twice and so
    // drawn twice as often.
    for (const IniLoader::KeyValue& entry : loader.GetEntries())
    {
        CSV csv;
        csv.Initialise(entry.Key, ',');
        LibColor colour;
        colour.r = csv.GetNextInt();
        colour.g = csv.GetNextInt();
        colour.b = csv.GetNextInt();
        colour.a = 255;
        ColourLists[list].push_back(colour);
    }
}

void SIM_PortraitManager::AddValidResources(const std::string& pattern)
{
    GFileList files;
    files.AddFiles(pattern);
    if (EndsWith(pattern, ".dds"))
        files.AddFiles(pattern.substr(0, pattern.size() - 4) + ".png");
    ValidResources.insert(ValidResources.end(), files.Files.begin(), files.Files.end());
}

// Does not trigger Load, so the answer is false for any name while the list is still empty.
bool SIM_PortraitManager::IsValidResource(const std::string& name) const
{
    if (std::find(ValidResources.begin(), ValidResources.end(), name) != ValidResources.end())
        return true;
    // "face1.dds" is also accepted when only "face1.png" is listed, but not the other way round. A
    // name without a dot gets ".png" appended.
    const size_t dot = name.rfind('.');
    const std::string png = (dot == std::string::npos ? name : name.substr(0, dot)) + ".png";
    return std::find(ValidResources.begin(), ValidResources.end(), png) != ValidResources.end();
}

int SIM_PortraitManager::GetLayerChoice(VARIETIES kind)
{
    if (!BLoaded)
        Load();
    // A kind out of range counts as 0 variants and so gives 1. With a count of 4, the remainder 0
    // to 3 plus 1 gives 1 to 4.
    const int n = kind >= 0 && kind < NUM_VARIETIES ? VarietyCounts[kind] : 0;
    if (n < 1)
        return 1;
    return GRand() % n + 1;
}

LibColor SIM_PortraitManager::GetRandomColor(COLORLISTS list)
{
    if (!BLoaded)
        Load();
    const LibColor white{255, 255, 255, 255};
    if (list < 0 || list >= NUM_COLORLISTS)
        return white;
    const std::vector<LibColor>& colours = ColourLists[list];
    if (colours.empty())
    {
        // The colour file always fills every palette; without one the layer stays untinted.
        if (!BReportedEmpty[list])
        {
            // Palettes are drawn from again and again, so the flag keeps an empty one from filling
            // the log.
            BReportedEmpty[list] = true;
            GAssert(false, __FILE__, __LINE__, "num > 0 (palette [%s] of %s is empty)", COLOUR_SECTIONS[list],
                    ColoursFile);
        }
        return white;
    }
    return colours[static_cast<size_t>(GRand()) % colours.size()];
}

void SIM_PortraitManager::PreCacheMinisters()
{
    SIM_RenderHooks& renderer = SIM_GetRenderHooks();
    // One lock and one composition serve all the ministers. Nothing releases them automatically,
    // so an early return added below would leave the renderer locked.
    renderer.LockRenderer(__FILE__, __LINE__);
    GetDebug().DebugOut("Pre-caching minister portraits");
    renderer.BeginPortraitComposition();
    for (SIM_Minister* minister : SIM_GetMinisters().Ministers)
    {
        if (minister->Status >= SIM_Minister::STATUS_DEPARTED)
            continue;
        ComposeUnlessCached(minister->Portrait);
    }
    GetDebug().DebugOut("Finished pre-caching minister portraits");
    // The compositor is a widget of the screens: it goes while the lock still keeps the frame
    // (and every other user of the widgets' list) out.
    renderer.EndPortraitComposition();
    renderer.UnlockRenderer();
}

bool SIM_PortraitManager::ComposeIfMissing(SIM_MinisterPortrait& portrait)
{
    // Checked before locking, so a finished portrait costs no lock. ComposeUnlessCached checks
    // again under the lock, in case the portrait was composed while this call waited.
    portrait.CheckCached();
    if (portrait.BCached)
        return true;
    SIM_RenderHooks& renderer = SIM_GetRenderHooks();
    renderer.LockRenderer(__FILE__, __LINE__);
    renderer.BeginPortraitComposition();
    ComposeUnlessCached(portrait);
    renderer.EndPortraitComposition();
    renderer.UnlockRenderer();
    return portrait.BCached;
}

SIM_PortraitManager& SIM_GetPortraitManager()
{
    static SIM_PortraitManager instance;
    return instance;
}
