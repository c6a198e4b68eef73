#pragma once
// One voter group's result on the playback's panel: its head-shot, a green or red arrow and
// the effect in per cent, shown once the speech has ended; until then "polling".

#include "CTexturedSprite.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class SIM_VoterType;

class GUI_SpeechEffect : public GUI_WindowBase
{
  public:
    // strength: the group's net soundbyte strength.
    GUI_SpeechEffect(SIM_VoterType* group, float strength);

    void Draw() override;
    void Resize() override;

    // "+x.xx%" for a gain, "-x.xx%" (or "0.00%") otherwise, of value x 100.
    static std::string FormatEffect(float value);

    SIM_VoterType* PVoterType = nullptr; // not owned
    CTexturedSprite Headshot;
    CTexturedSprite Arrow;
    GUI_WindowBackground Background;
    std::string EffectText;
    bool BShowData = false;
    std::string PollingText;

    static constexpr int HEAD_MARGIN = 12, HEAD_LEFT = 10, ARROW_SIZE = 20, ARROW_GAP = 20, ARROW_DROP = 10;
    static constexpr int NAME_GAP = 10, NAME_TOP = 10, EFFECT_GAP = 40, EFFECT_TOP = 34;
    static constexpr float BORDER = 21.0f, ARROW_ANGLE = 270.0f;
    static constexpr unsigned POLLING_COLOUR = 0xFF6E6E6E;
    static constexpr const char* POLLING_KEY = "ELECT_POLLING";
    static constexpr const char* EFFECT_CONSTANT = "ELECT_SPEECH_EFFECT";
};
