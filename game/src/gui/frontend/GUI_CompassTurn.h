#pragma once
// One turn of the compass trail: a round dot with the turn's number, red for the current turn
// and blue for the others, and a tooltip of the turn and its two positions at once under the
// pointer.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

#include <memory>
#include <string>

class GUI_Tooltip;

class GUI_CompassTurn : public GUI_WindowBase
{
  public:
    GUI_CompassTurn(int turn, float socialism, float liberalism);
    ~GUI_CompassTurn() override;

    void ProcessInput() override;
    void Draw() override;

    float Socialism = 0, Liberalism = 0;
    CTexturedSprite Sprite;
    int Turn = 0;
    std::unique_ptr<GUI_Tooltip> PTooltip;
    std::string Label;

    static constexpr int SIZE = 32, LABEL_DOWN = 4;
    static constexpr const char* TEXTURE = "ui_icon_base.dds";
    static inline const LibColor CURRENT_TOP{226, 60, 44, 255}, CURRENT_BOTTOM{206, 34, 22, 255};
    static inline const LibColor PAST_TOP{94, 193, 255, 255}, PAST_BOTTOM{30, 142, 223, 255};
};
