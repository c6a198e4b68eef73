#include "SIM_DilemmaManager.h"

#include "SIM_Dilemma.h"

void SIM_DilemmaManager::Initialise() {}

void SIM_DilemmaManager::ResolveConnections() {}

void SIM_DilemmaManager::NextTurn() {}

void SIM_DilemmaManager::Release()
{
    for (SIM_Dilemma* dilemma : Dilemmas)
        delete dilemma;
    Dilemmas.clear();
}

SIM_Dilemma* SIM_DilemmaManager::GetDilemma(const std::string& name) const
{
    for (SIM_Dilemma* dilemma : Dilemmas)
    {
        if (dilemma->Name == name)
            return dilemma;
    }
    return nullptr;
}

SIM_DilemmaManager& SIM_GetDilemmaManager()
{
    static SIM_DilemmaManager instance;
    return instance;
}
