#include "APP_SliderConfigCache.h"

#include <atomic>

namespace
{
std::atomic<APP_SliderConfigCache*> InstalledSliderConfigCache{nullptr};

APP_SliderConfigCache& HeadlessSliderConfigCache()
{
    static APP_SliderConfigCache headless;
    return headless;
}
} // namespace

APP_SliderConfigCache& APP_GetSliderConfigCache()
{
    APP_SliderConfigCache* cache = InstalledSliderConfigCache;
    return cache ? *cache : HeadlessSliderConfigCache();
}

void APP_SetSliderConfigCache(APP_SliderConfigCache* cache)
{
    InstalledSliderConfigCache = cache;
}
