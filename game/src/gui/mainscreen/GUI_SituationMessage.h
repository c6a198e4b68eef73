#pragma once
// The message that a situation has ended: the situation's icon on a badge, green for a good
// situation and red for a bad one, its name as the title and its end text.

#include "GUI_ImageMessage.h"

class SIM_Situation;

class GUI_SituationMessage : public GUI_ImageMessage
{
  public:
    GUI_SituationMessage(std::string picture, std::string title, std::string text, SIM_Situation* situation);

    // Replaces an open picture message, which is deleted first.
    static void Create(std::string picture, std::string title, std::string text, SIM_Situation* situation);

    void Draw() override;

    CTexturedSprite Badge;
    CTexturedSprite Ring;

    static constexpr int WIDTH = 700, HEIGHT = 220, CENTRE = 74, TEXT_GAP = 20, TEXT_TOP = 15;
    static constexpr float BADGE_SIZE = 128, RING_SIZE = 112, ICON_SIZE = 80;
};
