/*
 * Draws a minister's issue as a card with the portrait at the left and the title and body to its
 * right. The constructor takes the minister from the issue, and Draw lays everything out afresh
 * from the card's rectangle.
 */
#include "GUI_Loyalty.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GUI_MinisterPortrait.h"
#include "LibTextEngine.h"
#include "SIM_Issue.h"
#include "SIM_Minister.h"

namespace
{
constexpr const char* LOYALTY_SOURCE = "game/src/GUI_Loyalty";
}

GUI_Loyalty::GUI_Loyalty(SIM_Issue* issue) : GUI_Issue(issue)
{
    GAssert(issue != nullptr, LOYALTY_SOURCE, __LINE__, "%s", "pissue");
    GAssert(!issue || issue->Type == ISSUE_MINISTER, LOYALTY_SOURCE, __LINE__, "%s",
            "pissue->Type == ISSUE_MINISTER_LOYALTY");
    // PObject is cast only when the type says it is a minister; otherwise PMinister stays null and
    // the portrait is given no face.
    PMinister = issue && issue->Type == ISSUE_MINISTER ? static_cast<SIM_Minister*>(issue->PObject) : nullptr;
    PPortrait = new GUI_MinisterPortrait;
    if (PMinister)
        PPortrait->SetMinister(&PMinister->Portrait);
    AddChild(PPortrait);
}

void GUI_Loyalty::Draw()
{
    DrawBackground();
    const int l = Rect.left + PORTRAIT_INSET, t = Rect.top + PORTRAIT_INSET;
    // Placed before the title, whose position is read from the portrait's rectangle.
    PPortrait->SetPosition(float(l), float(t), float(l + PORTRAIT_SIZE), float(t + PORTRAIT_SIZE));
    // The portrait in the place of the card's picture; the body text below the title's line.
    PPortrait->Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    game.SetFont(APP_Game::FONT_BOLD);
    const float x = float(PPortrait->Rect.right + TITLE_GAP);
    text.AddQueueStringFitted(Title, x, float(PPortrait->Rect.top + TITLE_DROP), game.ColorBlack, 0,
                              LibTextEngine::ALIGN_LEFT, float(Rect.right - INSET) - x);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    // The body starts 10 + 4 + 26 = 40 below the card's top.
    text.AddWrappedString(Text, x, float(Rect.top + BODY_TOP), float(Rect.right - INSET) - x, game.ColorMidGrey, -1);
}
