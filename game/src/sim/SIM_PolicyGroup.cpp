/*
 * Keeps a department's fixed data and its three lists of pointers. Adding and removing go through
 * helpers that report a null item with GAssert and then carry on, so a null is reported but not
 * stored. Policies have a stricter rule on the way in: a pointer already listed is not added
 * again, while the other two lists take duplicates. Nothing here deletes a listed object.
 */
#include "SIM_PolicyGroup.h"

#include "GDebugEngine.h"
#include "GTranslation.h"

#include <algorithm>

namespace
{
// A department's list gains or loses one item; a null item is the caller's fault, asserted with
// the expression text given.
template <class T> void AddTo(std::vector<T*>& list, T* item, const char* expression)
{
    GAssert(item != nullptr, __FILE__, __LINE__, "%s", expression);
    if (item)
        list.push_back(item);
}

template <class T> void RemoveFrom(std::vector<T*>& list, T* item, const char* expression)
{
    GAssert(item != nullptr, __FILE__, __LINE__, "%s", expression);
    // Drops all equal pointers in one pass, so one removal undoes two adds; an item that is not
    // listed changes nothing.
    std::erase(list, item);
}
} // namespace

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
    // Only the post is reset; the three lists stay as they are.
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
    RemoveFrom(Policies, policy, "ppol");
}

void SIM_PolicyGroup::AddSimValue(SIM_SimValue* value)
{
    AddTo(SimValues, value, "psim");
}

void SIM_PolicyGroup::RemoveSimValue(SIM_SimValue* value)
{
    RemoveFrom(SimValues, value, "psim");
}

void SIM_PolicyGroup::AddSituation(SIM_Situation* situation)
{
    AddTo(Situations, situation, "psit");
}

void SIM_PolicyGroup::RemoveSituation(SIM_Situation* situation)
{
    RemoveFrom(Situations, situation, "psit");
}
