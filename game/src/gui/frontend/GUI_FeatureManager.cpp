/*
 * Keeps two independent lists of names whose empty states both permit everything: no feature is
 * disabled and every button is allowed. The first allowed name turns that list into a filter that
 * refuses all others.
 */
#include "GUI_FeatureManager.h"

#include <algorithm>

void GUI_FeatureManager::SetFeatureEnabled(const std::string& name, bool enabled)
{
    // Disabling does not look for duplicates, so enabling has to remove all entries of the name,
    // not just the first.
    if (enabled)
        DisabledFeatures.erase(std::remove(DisabledFeatures.begin(), DisabledFeatures.end(), name),
                               DisabledFeatures.end());
    else
        DisabledFeatures.push_back(name);
}

bool GUI_FeatureManager::IsDisabled(const std::string& name) const
{
    return std::find(DisabledFeatures.begin(), DisabledFeatures.end(), name) != DisabledFeatures.end();
}

bool GUI_FeatureManager::IsButtonAllowed(const std::string& name) const
{
    return AllowedButtons.empty() ||
           std::find(AllowedButtons.begin(), AllowedButtons.end(), name) != AllowedButtons.end();
}

GUI_FeatureManager& GUI_GetFeatureManager()
{
    static GUI_FeatureManager manager;
    return manager;
}
