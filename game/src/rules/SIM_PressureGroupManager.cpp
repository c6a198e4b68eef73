/*
 * Owns the pressure groups and drives them together with the attack manager. Open clears the old
 * state, creates one group for each row of a known type, checks the extremists' parents and then
 * opens the attacks. NextTurn and Close likewise deal with the groups before the attacks.
 */
#include "SIM_PressureGroupManager.h"

#include "APP_Options.h"
#include "CSV.h"
#include "CSpreadsheet.h"
#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "GFindByName.h"
#include "SIM_AttackManager.h"
#include "SIM_ExtremistGroup.h"
#include "SIM_Format.h"
#include "SIM_PressureGroup.h"
#include "SIM_PressureGroupBase.h"
#include "TextHelpers.h"

// Frees the groups only, unlike Close. The base's virtual destructor lets both kinds be deleted
// through the base pointer.
SIM_PressureGroupManager::~SIM_PressureGroupManager()
{
    // At exit the attack manager may be gone already; it deletes its own attacks.
    for (SIM_PressureGroupBase* group : Groups)
        delete group;
}

void SIM_PressureGroupManager::Open()
{
    // Lets Open be called again without keeping groups from the previous read.
    Close();
    const auto addGroup = [this](const std::string& row)
    {
        CSV csv;
        csv.Initialise(row, ',');
        csv.SkipNextToken();
        const std::string name = csv.GetNextString();
        // The type decides which class to create, so it is read here, before the group's own
        // Initialise reads the whole row again. The name serves only the error message.
        const std::string type = csv.GetNextString();
        SIM_PressureGroupBase* group = nullptr;
        if (type == "PROTEST")
            group = new SIM_PressureGroup();
        else if (type == "EXTREMIST")
            group = new SIM_ExtremistGroup();
        else
        {
            GError(SIM_Format("Pressure group [%s] of %s has the unknown type [%s]; it is left out",
                              name.c_str(), FileName, type.c_str())
                       .c_str(),
                   __FILE__, __LINE__);
            return;
        }
        // Listed before its row is read, so the manager already owns the group while Initialise
        // runs.
        Groups.push_back(group);
        group->Initialise(row);
    };
    CSpreadsheet::ReadRows(FileName, addGroup);
    // Only now can an extremist group's parent, which may come later in the file, be found.
    for (SIM_PressureGroupBase* group : Groups)
    {
        if (group->OrganisationType != SIM_PressureGroupBase::ORGANISATION_EXTREMIST)
            continue;
        // The cast relies on OrganisationType, so a class that sets ORGANISATION_EXTREMIST must
        // derive from SIM_ExtremistGroup.
        const std::string& parent = static_cast<SIM_ExtremistGroup*>(group)->ParentGroup;
        const SIM_PressureGroupBase* found = GetGroup(parent);
        // GetGroup returns the first match, so a parent name shared with an earlier extremist
        // group is reported too. The group itself stays in the list.
        if (!found || found->OrganisationType != SIM_PressureGroupBase::ORGANISATION_PROTEST)
            GError(SIM_Format("Extremist group [%s] recruits from [%s], which is no protest group; nobody "
                              "can join it",
                              group->Name.c_str(), parent.c_str())
                       .c_str(),
                   __FILE__, __LINE__);
    }
    SIM_GetAttackManager().Open();
}

void SIM_PressureGroupManager::NextTurn()
{
    // Every group finishes its turn first, so the attacks start from this turn's strength and
    // threat.
    for (SIM_PressureGroupBase* group : Groups)
        group->NextTurn();
    if (APP_GetOptions().GetBool("OPTIONS_ASSASSINATIONS"))
        SIM_GetAttackManager().NextTurn();
}

void SIM_PressureGroupManager::Close()
{
    GDeleteAll(Groups);
    SIM_GetAttackManager().Close();
}

SIM_PressureGroupBase* SIM_PressureGroupManager::GetGroup(const std::string& name) const
{
    return GFindByName(Groups, name);
}

SIM_PressureGroupManager& SIM_GetPressureGroups()
{
    // Created on the first call and destroyed at exit, which is when the destructor above runs.
    static SIM_PressureGroupManager instance;
    return instance;
}
