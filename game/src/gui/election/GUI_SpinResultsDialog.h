#pragma once
// What a spin did: worked or failed, with applause or booing, and the perception's bar moving
// from its old value to its new one.

#include "CTexturedSprite.h"
#include "GUI_Dialog.h"
#include "GUI_SingleWindow.h"
#include "SIM_Perceptions.h"

#include <string>

class GUI_PerceptionValue;
class GUI_TextContainer;
class SIM_SpinEvent;

class GUI_SpinResultsDialog : public GUI_Dialog, public GUI_SingleWindow<GUI_SpinResultsDialog>
{
  public:
    // After the rules changed the perception: previousValue is its value before.
    GUI_SpinResultsDialog(SIM_SpinEvent* action, bool success, float previousValue);
    ~GUI_SpinResultsDialog() override;

    void Draw() override;
    void Resize() override;

    // Replaces an open result with this one.
    static void Create(SIM_SpinEvent* action, bool success, float previousValue);

    std::string Description, PerceptionName;
    CTexturedSprite Icon;
    SIM_SpinEvent* PAction = nullptr; // not owned
    bool BSuccess = false;
    GUI_PerceptionValue* PValue = nullptr;     // children
    GUI_TextContainer* PDescription = nullptr;

    static constexpr int WIDTH = 800, HEIGHT = 300, ICON_SIZE = 200, ICON_CENTRE = 100, GAP = 10;
    static constexpr int TEXT_BOTTOM = 60, BAR_TOP = 35, NAME_RISE = 24;
    static constexpr const char* BOO = "qz_boo.ogg";
    static constexpr const char* APPLAUSE = "qz_crowd_applause.ogg";
    static constexpr const char* NAME_KEYS[SIM_Perceptions::NUM_PERCEPTIONS] = {
        "PERCEPT_TRUSTWORTHINESS", "PERCEPT_STRENGTH", "PERCEPT_COMPASSION"};
};
