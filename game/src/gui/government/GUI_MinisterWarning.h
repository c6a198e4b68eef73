#pragma once
// The warning of a disloyal minister, opened from the minister's notice in the quarterly
// report: the portrait, the loyalty at the moment it opened, and a message naming the minister,
// the post and the two groups the minister speaks for. It only informs: its one button closes
// it.

#include "GUI_Dialog.h"
#include "GUI_SingleWindow.h"

#include <string>

class GUI_MinisterPortrait;
class GUI_ValueBar;
class SIM_Minister;

class GUI_MinisterWarning : public GUI_Dialog, public GUI_SingleWindow<GUI_MinisterWarning>
{
  public:
    explicit GUI_MinisterWarning(SIM_Minister* minister);
    ~GUI_MinisterWarning() override;

    // Replaces an open warning; a null minister is reported and opens nothing.
    static void Create(SIM_Minister* minister);
    // The message: the unhappy supporters' text when either group is below -0.4, otherwise
    // the other, with the name, the post (empty without one) and the two groups filled in.
    static std::string MessageFor(const SIM_Minister* minister);

    void Draw() override;
    void Resize() override;

    SIM_Minister* PMinister = nullptr;
    std::string Message;
    GUI_MinisterPortrait* PPortrait = nullptr; // a child
    std::string LoyaltyLabel;
    GUI_ValueBar* PLoyaltyBar = nullptr; // a child

    static constexpr int WIDTH = 640, HEIGHT = 280;
    static constexpr int PORTRAIT_LEFT = 40, PORTRAIT_TOP = 60, PORTRAIT_RIGHT = 164, PORTRAIT_BOTTOM = 176;
    // The loyalty label under the portrait, and its bar under the label's 24-pixel line.
    static constexpr int LABEL_LEFT = 5, LABEL_DROP = 5, BAR_DROP = LABEL_DROP + 30, BAR_WIDTH = 120, BAR_HEIGHT = 10;
    static constexpr int MESSAGE_GAP = 20, MESSAGE_TOP = 70, MESSAGE_RIGHT = 40;
};
