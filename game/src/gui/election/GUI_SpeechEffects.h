#pragma once
// The playback's panel of final effects: one card per voter group the speech moved, four to a
// row; the cards read "polling" until the speech ends. The panel owns every card.

#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>
#include <vector>

class GUI_SpeechEffect;

class GUI_SpeechEffects : public GUI_WindowBase
{
  public:
    GUI_SpeechEffects();
    ~GUI_SpeechEffects() override;

    void Draw() override;
    void Resize() override;

    // Populate, then Resize.
    void Initialise();
    // A card per speech effect, in order.
    void Populate();
    // The cards show their results.
    void ShowData();

    std::vector<GUI_SpeechEffect*> Icons; // owned; a child only while placed
    std::string Title;
    GUI_WindowBackground Background;
    RECT ClientRect{0, 0, 0, 0};

    static constexpr int SIDE = 10, TOP = 50, BOTTOM = 10, COLUMNS = 4, ROW_HEIGHT = 70, TITLE_TOP = 10;
    static constexpr float BORDER = 21.0f;
    static constexpr const char* TITLE_KEY = "ELECT_SPEECH_FINAL_EFFECTS";
    static constexpr const char* BACKGROUND = "window_background.dds";
};
