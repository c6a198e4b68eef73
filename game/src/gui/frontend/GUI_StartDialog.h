#pragma once
// The new game's briefing dialog on the start screen: a title, the briefing text with the
// mission's job title, the term in years and the population put in, the key indicators and
// the OK button. The tutorial finds it as "STARTDIALOG" and its button as "STARTDIALOG_CLOSE".

#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_ButtonText;
class GUI_KeyIndicators;

class GUI_StartDialog : public GUI_WindowBase
{
  public:
    // The briefing of the current mission and term, filled once.
    GUI_StartDialog();
    // Starts a transition (which does nothing while the start screen's runs).
    ~GUI_StartDialog() override;

    // The key indicators and the background.
    void Initialise();
    void Draw() override;
    void Resize() override;

    // The briefing text with every token replaced, however long it grows: the job title, the
    // term in whole years (turns / 4) and the people (population x 2000, truncated, with
    // thousands separators).
    static std::string MakeBriefing(const std::string& text, const std::string& jobTitle, int termLength,
                                    float population);

    GUI_ButtonText* POKButton = nullptr; // in the button list
    std::string Body;
    std::string Title;
    GUI_WindowBackground Background;
    GUI_KeyIndicators* PKeyIndicators = nullptr; // a child

    // Each simulated voter stands for this many of the mission's population units.
    static constexpr float PEOPLE_PER_POPULATION = 2000;
    // Layout, from the dialog's rectangle.
    static constexpr int OK_INSET = 100, OK_TOP = 48, OK_BOTTOM = 18; // from the sides and the bottom
    // The indicators in three rows of two, so that each name has the room for its whole at the
    // font's size (three to a row of this width would leave it 128 pixels).
    static constexpr int INDICATOR_COLUMNS = 2;
    static constexpr int INDICATORS_TOP = 320, INDICATORS_BOTTOM = 58; // from the bottom
    static constexpr int TITLE_Y = 20, BODY_X = 20, BODY_Y = 80;
};
