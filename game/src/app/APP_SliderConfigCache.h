#pragma once
// The model's cache of policy-slider configurations, which are read from the game's data and
// the enabled mods. The mod scan empties it so that the next lookup reads the files again.
// The model installs its cache when it starts; until then there is nothing to empty.

class APP_SliderConfigCache
{
  public:
    virtual ~APP_SliderConfigCache() = default;
    // Forgets the loaded configurations without freeing them.
    virtual void Clear() {}
    // Discards all loaded configurations.
    virtual void ClearSliderConfigs() {}
};

APP_SliderConfigCache& APP_GetSliderConfigCache();
// Installs the model's cache; null puts back the empty one. The object must live until it
// is replaced.
void APP_SetSliderConfigCache(APP_SliderConfigCache* cache);
