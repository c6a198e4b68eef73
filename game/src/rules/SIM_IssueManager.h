#pragma once
// The notices of the current turn, in the order they were raised. Emptied when the next turn
// begins; read, pruned and answered between turns.

#include "SIM_Issue.h"

#include <memory>
#include <string>
#include <vector>

class SIM_Dilemma;

class SIM_IssueManager
{
  public:
    // Creates an issue, chooses its picture and appends it; the manager keeps it.
    SIM_Issue* AddIssue(void* object, ISSUETYPE type);
    // Re-creates a saved issue, finding its object by name; not restored when there is none.
    void LoadIssue(ISSUETYPE type, const std::string& objectName, const std::string& title,
                   const std::string& text, const std::string& dynamicName,
                   const std::string& dynamicDescription);
    bool HasIssueOfType(ISSUETYPE type) const;
    bool DilemmasPending() const;
    // The dilemma of the first dilemma issue; null when none.
    SIM_Dilemma* GetFirstDilemma() const;
    // The first issue about a dilemma, situation or event of that key name; null when none.
    SIM_Issue* GetIssue(const std::string& name) const;
    // Whether an issue about the object is in the report.
    bool HasIssueAbout(const void* object) const;
    // Removes and deletes the first issue about the object; an error when there is none.
    void RemoveObject(void* object);
    // Drops the warnings of ministers who hold no post any more.
    void PruneInvalidWarnings();
    // Keeps only the warning of the least loyal minister, when below 1.
    void PruneDuplicates();
    // Both delete every issue.
    void Initialise();
    void Release();

    std::vector<std::unique_ptr<SIM_Issue>> Issues;
};

SIM_IssueManager& SIM_GetIssueManager();
