#include "SIM_AttackManager.h"

#include "SIM_Attack.h"

void SIM_AttackManager::Release()
{
    for (SIM_Attack* attack : Attacks)
        delete attack;
    Attacks.clear();
}

SIM_Attack* SIM_AttackManager::GetByName(const std::string& name) const
{
    for (SIM_Attack* attack : Attacks)
    {
        if (attack->Name == name)
            return attack;
    }
    return nullptr;
}

SIM_AttackManager& SIM_GetAttackManager()
{
    static SIM_AttackManager instance;
    return instance;
}
