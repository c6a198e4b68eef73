#pragma once
// One notice of the turn for the quarterly report: a dilemma that waits for a decision, a
// situation that began or ended, a minister close to resigning, an event that happened, the
// manifesto or a speech that is due.

#include <cstdint>
#include <string>

// Stored in saved games as numbers, so the values are fixed.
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
    SIM_Issue(void* object, ISSUETYPE type);

    // The name a saved game keeps for the object: the key name of the dilemma, situation or
    // event, the minister's full name, or "" for the manifesto and speech notices.
    std::string GetSaveName() const;
    // The picture of the report card, by type.
    void ChooseTexture();

    // The dilemma, situation, minister or event (not owned); for the manifesto and speech
    // notices their manager, or null after a load.
    void* PObject = nullptr;
    ISSUETYPE Type = ISSUE_DILEMMA;
    std::string Texture;
    std::string DynamicName;        // restored display name of a "<dynamic>" event
    std::string DynamicDescription; // restored description of a "<dynamic>" event
    std::string Text;
    std::string Title;
};
