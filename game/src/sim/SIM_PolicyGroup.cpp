#include "SIM_PolicyGroup.h"

#include "GDebugEngine.h"
#include "GTranslation.h"

#include <algorithm>

void SIM_PolicyGroup::Initialise(const std::string& name, float startAngle, float endAngle,
                                 const std::string& texture, int width, int height)
{
    Name = name;
    StartAngle = startAngle;
    EndAngle = endAngle;
    Texture = texture;
    TextureWidth = width;
    TextureHeight = height;
    GUIName = GTranslation::GetString("POLICY_NAME_" + name);
    CabinetTitle = GTranslation::GetString("GUI_CABINET_" + name);
    PMinister = nullptr;
}

void SIM_PolicyGroup::AddPolicy(SIM_Policy* policy)
{
    GAssert(policy != nullptr, __FILE__, __LINE__, "%s", "pol");
    if (!policy)
        return;
    if (std::find(Policies.begin(), Policies.end(), policy) == Policies.end())
        Policies.push_back(policy);
}

void SIM_PolicyGroup::RemovePolicy(SIM_Policy* policy)
{
    GAssert(policy != nullptr, __FILE__, __LINE__, "%s", "ppol");
    std::erase(Policies, policy);
}

void SIM_PolicyGroup::AddSimValue(SIM_SimValue* value)
{
    GAssert(value != nullptr, __FILE__, __LINE__, "%s", "psim");
    if (value)
        SimValues.push_back(value);
}

void SIM_PolicyGroup::RemoveSimValue(SIM_SimValue* value)
{
    GAssert(value != nullptr, __FILE__, __LINE__, "%s", "psim");
    std::erase(SimValues, value);
}

void SIM_PolicyGroup::AddSituation(SIM_Situation* situation)
{
    GAssert(situation != nullptr, __FILE__, __LINE__, "%s", "psit");
    if (situation)
        Situations.push_back(situation);
}

void SIM_PolicyGroup::RemoveSituation(SIM_Situation* situation)
{
    GAssert(situation != nullptr, __FILE__, __LINE__, "%s", "psit");
    std::erase(Situations, situation);
}
