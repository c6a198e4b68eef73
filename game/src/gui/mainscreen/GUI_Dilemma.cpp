/*
 * Builds a dialog whose size follows its texts. The constructor makes a child panel for each
 * option; Resize measures the title, the description and the options' texts, sizes and centres the
 * window, then stacks the panels below the description. Draw must use the font that Resize
 * measured with, or the heights would no longer fit.
 */
#include "GUI_Dilemma.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_DilemmaOption.h"
#include "LibTextEngine.h"
#include "SIM_Dilemma.h"
#include "SIM_DilemmaOption.h"

#include <algorithm>

GUI_Dilemma::GUI_Dilemma(SIM_Dilemma* dilemma) : GUI_Dialog(true), PDilemma(dilemma)
{
    PTheWindow = this;
    if (dilemma)
        for (SIM_DilemmaOption* option : dilemma->Options)
        {
            auto* panel = new GUI_DilemmaOption(option);
            AddChild(panel);
            Options.push_back(panel);
        }
    // The panels must exist by now, as their texts make up part of the height.
    Resize();
    if (dilemma)
        SetTitle(dilemma->GUIName);
}

GUI_Dilemma::~GUI_Dilemma()
{
    LeaveTheWindow();
}

void GUI_Dilemma::Create(SIM_Dilemma* dilemma)
{
    Replace(dilemma);
}

void GUI_Dilemma::Resize()
{
    const int screen = GEngine::GetEngine()->CurrentMode.Width;
    const int wanted = PDilemma ? WidthForTitle(GTranslation::GetString(PDilemma->GUIName)) : WIDTH;
    // On a screen 1024 wide the limit is 984: a title wanting 900 gets 900, one wanting 1200 gets
    // 984. On screens narrower than 790 the floor of 750 wins over the margins.
    const float width = float(std::min(std::max(WIDTH, wanted), std::max(WIDTH, screen - 2 * SCREEN_MARGIN)));
    const float w = width - 2 * BorderSide;
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    const float d = PDilemma ? text.GetWrappedHeight(PDilemma->Description.c_str(), w - 2 * TEXT_INSET) : 0.0f;
    std::vector<float> heights;
    float options = 0;
    for (GUI_DilemmaOption* panel : Options)
    {
        const std::string& description = panel->POption ? panel->POption->Description : std::string();
        // OPTION_SIDES has to equal the panel's TEXT_SIDES, both 40, so that the text is measured
        // at the width it is later wrapped to.
        heights.push_back(text.GetWrappedHeight(description.c_str(), w - float(OPTION_SIDES)));
        options += heights.back() + float(OPTION_ROOM);
    }
    // The extra distance BodyMargin asks for beyond TEXT_INSET; it moves the description and the
    // panels down alike.
    const float drop = float(BodyMargin(TEXT_INSET) - TEXT_INSET);
    SetSize(width, BorderTop + BorderBottom + drop + d + float(DESCRIPTION_ROOM) + options);
    PlaceCentral();
    UpdateClientArea();
    // The height counts 30 pixels besides the description and 20 of them go above the first panel,
    // which leaves 10 below the last.
    float y = float(ClientArea.top) + drop + d + float(OPTIONS_TOP);
    for (size_t i = 0; i < Options.size(); ++i)
    {
        const float h = heights[i] + float(OPTION_ROOM);
        Options[i]->SetPosition(float(ClientArea.left), y, float(ClientArea.right), y + h);
        y += h;
    }
    GUI_WindowBase::Resize();
}

void GUI_Dilemma::Draw()
{
    GUI_Dialog::Draw();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    if (PDilemma)
        GetTextEngine().AddWrappedString(PDilemma->Description, float(ClientArea.left + TEXT_INSET),
                                         float(ClientArea.top + BodyMargin(TEXT_INSET)),
                                         float(ClientArea.right - ClientArea.left - 2 * TEXT_INSET),
                                         GetGame().ColorMidGrey, -1);
    DrawChildren();
    GetTextEngine().ProcessTextQueue(-1);
}
