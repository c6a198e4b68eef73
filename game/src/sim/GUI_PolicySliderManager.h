#pragma once
// The policy slider configurations of the game's "data/simulation/sliders.csv" and of every
// enabled mod's, in reading order, read on the first lookup. It is the model's slider cache
// for the application shell, which empties it whenever it scans the mods.

#include "APP_SliderConfigCache.h"

#include <memory>
#include <string>
#include <vector>

class GUI_PolicySliderConfig;

class GUI_PolicySliderManager : public APP_SliderConfigCache
{
  public:
    GUI_PolicySliderManager() = default;
    ~GUI_PolicySliderManager() override;
    GUI_PolicySliderManager(const GUI_PolicySliderManager&) = delete;
    GUI_PolicySliderManager& operator=(const GUI_PolicySliderManager&) = delete;

    // Reads the files first when the list is empty; then the first configuration of that
    // name (exact, case-sensitive), or null.
    GUI_PolicySliderConfig* GetConfig(const std::string& name);
    void LoadSliderConfigs();
    void LoadSliders(const std::string& path);
    // Deletes every listed configuration.
    void ClearSliderConfigs() override;
    // Empties the list without deleting the configurations: policies keep pointing to them.
    // They are freed with the manager, at the end of the program.
    void Clear() override;

    std::vector<GUI_PolicySliderConfig*> Configs; // owned

  private:
    std::vector<std::unique_ptr<GUI_PolicySliderConfig>> Retired;
};

// Created empty on first use, and then installed as the shell's slider cache.
GUI_PolicySliderManager& GUI_GetPolicySliders();
