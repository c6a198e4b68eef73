/*
 * Builds the departments from the spreadsheet and answers questions about the cabinet by walking
 * them. Initialise deletes the old departments first, so a pointer to one kept from before it must
 * not be used afterwards. File order matters: when two rows share a name, a lookup finds the
 * earlier one. The cabinet answers are worked out afresh at each call from the ministers' current
 * figures.
 */
#include "SIM_PolicyGroupManager.h"

#include "CSV.h"
#include "CSpreadsheet.h"
#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "GFindByName.h"
#include "SIM_Minister.h"
#include "SIM_Format.h"
#include "SIM_PlainFileName.h"
#include "SIM_PolicyGroup.h"
#include "SIM_SimulationConfig.h"
#include "TextHelpers.h"

namespace
{
const char* const GROUPS_FILE = "data/simulation/policygroups.csv";
} // namespace

SIM_PolicyGroupManager::~SIM_PolicyGroupManager()
{
    Release();
}

void SIM_PolicyGroupManager::Initialise()
{
    Release();
    // Cells are taken strictly in turn, so these reads must keep the column order: marker, name,
    // two angles, picture, width, height.
    const auto addGroup = [this](const std::string& row)
    {
        CSV csv;
        csv.Initialise(row, ',');
        csv.SkipNextToken();
        std::string name = csv.GetNextString();
        float startAngle = csv.GetNextFloat();
        float endAngle = csv.GetNextFloat();
        // A picture that is not a plain file name is reported and becomes an empty string; the row
        // still makes a department.
        std::string texture = SIM_PlainFileNameOrNone(csv.GetNextString(), name);
        int width = csv.GetNextInt();
        int height = csv.GetNextInt();
        SIM_PolicyGroup* group = new SIM_PolicyGroup();
        group->Initialise(name, startAngle, endAngle, texture, width, height);
        Groups.push_back(group);
    };
    CSpreadsheet::ReadRows(GROUPS_FILE, addGroup);
}

void SIM_PolicyGroupManager::Release()
{
    GDeleteAll(Groups);
}

SIM_PolicyGroup* SIM_PolicyGroupManager::GetGroupByName(const std::string& name) const
{
    if (SIM_PolicyGroup* found = GFindByName(Groups, name))
        return found;
    GetDebug().Debug("Failed to find policy group: [%s]", name.c_str());
    return nullptr;
}

SIM_PolicyGroup* SIM_PolicyGroupManager::GetGroupOfRow(const std::string& department, const char* kind,
                                                       const std::string& name) const
{
    // A miss leaves two messages: the debug line of GetGroupByName and the error below, which adds
    // the row at fault.
    SIM_PolicyGroup* group = GetGroupByName(department);
    if (!group)
        GError(SIM_Format("Failed to find policy group [%s] from %s [%s]", department.c_str(), kind,
                          name.c_str())
                   .c_str(),
               __FILE__, __LINE__);
    return group;
}

bool SIM_PolicyGroupManager::HasAngryMinisters() const
{
    float threshold = SIM_GetSimConfig().Get("MINISTER_RESIGN_THRESHHOLD");
    for (const SIM_PolicyGroup* group : Groups)
    {
        // Equality counts: with a threshold of 0.25, a loyalty of 0.25 is angry and 0.26 is not.
        if (group->PMinister && group->PMinister->Loyalty <= threshold)
            return true;
    }
    return false;
}

float SIM_PolicyGroupManager::GetCabinetEffectiveness() const
{
    float sum = 0;
    int count = 0;
    for (const SIM_PolicyGroup* group : Groups)
    {
        if (group->PMinister)
        {
            sum += group->PMinister->Effectiveness;
            ++count;
        }
    }
    // An empty cabinet has no mean: it counts as 0.
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

float SIM_PolicyGroupManager::GetCabinetLoyalty() const
{
    float sum = 0;
    int count = 0;
    for (const SIM_PolicyGroup* group : Groups)
    {
        if (group->PMinister)
        {
            sum += group->PMinister->Loyalty;
            ++count;
        }
    }
    // Loyalties of 0.9 and 0.5 give 1.4 / 2 = 0.7, however many posts are vacant.
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

bool SIM_PolicyGroupManager::IsMinisterJobAvailable() const
{
    for (const SIM_PolicyGroup* group : Groups)
    {
        if (!group->PMinister)
            return true;
    }
    return false;
}

SIM_PolicyGroupManager& SIM_GetPolicyGroupManager()
{
    static SIM_PolicyGroupManager instance;
    return instance;
}
