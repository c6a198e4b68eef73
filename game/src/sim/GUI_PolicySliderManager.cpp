/*
 * Keeps the slider rows in one list that fills itself on the first lookup and hands out plain
 * pointers into it. Loading appends the game's rows before those of the mods, so a name used twice
 * resolves to the game's row. The list can be emptied by deleting its rows or by retiring them,
 * and only retiring keeps earlier pointers usable.
 */
#include "GUI_PolicySliderManager.h"

#include "APP_ModSupport.h"
#include "GBufferedFile.h"
#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "GFile.h"
#include "GFindByName.h"
#include "GUI_PolicySliderConfig.h"

namespace
{
const char* const SLIDERS_FILE = "data/simulation/sliders.csv";
} // namespace

GUI_PolicySliderManager::~GUI_PolicySliderManager()
{
    // Withdraws only its own registration, so that the shell is not left with a pointer to a
    // destroyed manager.
    if (&APP_GetSliderConfigCache() == this)
        APP_SetSliderConfigCache(nullptr);
    ClearSliderConfigs();
}

GUI_PolicySliderConfig* GUI_PolicySliderManager::GetConfig(const std::string& name)
{
    if (Configs.empty())
        LoadSliderConfigs();
    return GFindByName(Configs, name);
}

void GUI_PolicySliderManager::LoadSliderConfigs()
{
    // Reloading deletes the old rows, so pointers from earlier lookups must not be used
    // afterwards.
    ClearSliderConfigs();
    APP_GetModSupport().ReadGameThenMods(SLIDERS_FILE,
                                         [this](const std::string& path) { LoadSliders(path); });
}

void GUI_PolicySliderManager::LoadSliders(const std::string& path)
{
    GBufferedFile file;
    bool ret = file.Load(path);
    GAssert(ret, __FILE__, __LINE__, "%s", "ret");
    if (!ret)
        return;
    std::string line;
    while (!file.BEndOfFile)
    {
        line.clear();
        file.FGets(line);
        if (line.size() > 8 && line[0] == '#')
            Configs.push_back(new GUI_PolicySliderConfig(line));
    }
}

void GUI_PolicySliderManager::ClearSliderConfigs()
{
    GDeleteAll(Configs);
}

void GUI_PolicySliderManager::Clear()
{
    for (GUI_PolicySliderConfig* config : Configs)
        Retired.emplace_back(config);
    Configs.clear();
}

GUI_PolicySliderManager& GUI_GetPolicySliders()
{
    static GUI_PolicySliderManager instance;
    // Being static, this installs the cache just once, after the instance is built; the comma
    // expression only supplies a value to initialise with.
    [[maybe_unused]] static const bool installed = (APP_SetSliderConfigCache(&instance), true);
    return instance;
}
