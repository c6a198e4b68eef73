#include "SIM_IssueManager.h"

void SIM_IssueManager::Initialise() {}

void SIM_IssueManager::Release() {}

SIM_IssueManager& SIM_GetIssueManager()
{
    static SIM_IssueManager instance;
    return instance;
}
