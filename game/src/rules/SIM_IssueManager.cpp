#include "SIM_IssueManager.h"

void SIM_IssueManager::Initialise()
{
    Issues.clear();
}

void SIM_IssueManager::Release()
{
    Issues.clear();
}

SIM_Issue* SIM_IssueManager::AddIssue(void* object, ISSUETYPE type)
{
    Issues.push_back(std::make_unique<SIM_Issue>(object, type));
    return Issues.back().get();
}

SIM_IssueManager& SIM_GetIssueManager()
{
    static SIM_IssueManager instance;
    return instance;
}
