#include "SIM_PollsManager.h"

void SIM_PollsManager::Initialise() {}

void SIM_PollsManager::NextTurn() {}

SIM_PollsManager& SIM_GetPollsManager()
{
    static SIM_PollsManager instance;
    return instance;
}
