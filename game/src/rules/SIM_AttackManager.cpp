/*
 * Owns the attacks and picks the one to fire in a turn. Open needs the pressure groups in place,
 * because each attack looks up its group while loading. Close ends the life of pointers that
 * GetByName returned.
 */
#include "SIM_AttackManager.h"

#include "GDeleteAll.h"
#include "GFileList.h"
#include "GFindByName.h"
#include "GRandom.h"
#include "SIM_Attack.h"

SIM_AttackManager::~SIM_AttackManager()
{
    Close();
}

void SIM_AttackManager::Open()
{
    Close();
    LastAttackTurn = 0;
    GFileList files;
    files.AddFiles(std::string(Folder) + "*.txt");
    for (const std::string& name : files.Files)
    {
        auto* attack = new SIM_Attack();
        attack->Load(Folder + name);
        Attacks.push_back(attack);
    }
}

void SIM_AttackManager::Close()
{
    GDeleteAll(Attacks);
}

SIM_Attack* SIM_AttackManager::GetByName(const std::string& name) const
{
    return GFindByName(Attacks, name);
}

void SIM_AttackManager::NextTurn()
{
    std::vector<SIM_Attack*> candidates;
    float best = -1;
    for (SIM_Attack* attack : Attacks)
    {
        if (!attack->IsViable())
            continue;
        // A higher demand restarts the list and an equal one joins it: viable demands 40, 60, 60
        // leave the two 60s, drawn from at random. Starting at -1 lets a demand of 0 qualify.
        if (attack->MinStrength > best)
        {
            best = attack->MinStrength;
            candidates.clear();
            candidates.push_back(attack);
        }
        else if (attack->MinStrength == best)
            candidates.push_back(attack);
    }
    if (candidates.empty())
        return;
    candidates[static_cast<size_t>(GRandom::RandomChoice(static_cast<int>(candidates.size())))]->Trigger();
}

SIM_AttackManager& SIM_GetAttackManager()
{
    static SIM_AttackManager instance;
    return instance;
}
