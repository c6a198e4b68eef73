#include "APP_SliderConfigCache.h"

#include <atomic>

namespace
{
std::atomic<APP_SliderConfigCache*> Installed{nullptr};

APP_SliderConfigCache& Headless()
{
    static APP_SliderConfigCache headless;
    return headless;
}
} // namespace

APP_SliderConfigCache& APP_GetSliderConfigCache()
{
    APP_SliderConfigCache* cache = Installed;
    return cache ? *cache : Headless();
}

void APP_SetSliderConfigCache(APP_SliderConfigCache* cache)
{
    Installed = cache;
}
