#pragma once
// The issues of the turn: dilemmas, situations, minister warnings, events, pledges, speeches.
// Only the steps the simulation passes call and raising an issue are here so far.

#include "SIM_Issue.h"

#include <memory>
#include <vector>

class SIM_IssueManager
{
  public:
    // Both empty the list of issues.
    void Initialise();
    void Release();
    // The manager keeps the issue.
    SIM_Issue* AddIssue(void* object, ISSUETYPE type);

    std::vector<std::unique_ptr<SIM_Issue>> Issues; // in the order they were raised
};

SIM_IssueManager& SIM_GetIssueManager();
