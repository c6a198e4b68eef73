#pragma once
// One notice of the turn for the player. Only its object and kind are here so far.

#include <cstdint>

// Stored in saved games, so the numbers are fixed.
enum ISSUETYPE : int32_t
{
    ISSUE_DILEMMA = 0,
    ISSUE_SITUATION_START = 1,
    ISSUE_SITUATION_END = 2,
    ISSUE_MINISTER = 3,
    ISSUE_EVENT = 4,
    ISSUE_MANIFESTO = 5,
    ISSUE_SPEECH = 6,
};

class SIM_Issue
{
  public:
    SIM_Issue(void* object, ISSUETYPE type) : PObject(object), Type(type) {}

    void* PObject = nullptr; // not owned
    ISSUETYPE Type = ISSUE_DILEMMA;
};
