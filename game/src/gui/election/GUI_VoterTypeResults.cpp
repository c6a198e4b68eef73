/*
 * Shows one group's result as two text figures over a three-part bar. Draw first calls
 * CalculateData, which reads the group's share and turnout, rebuilds both texts and places the
 * bars from the current Rect; Resize therefore only has to lay out the background. The figures
 * shrink together when they do not fit side by side.
 */
#include "GUI_VoterTypeResults.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GTranslation.h"
#include "GUI_Percent.h"
#include "LibColor.h"
#include "LibTextEngine.h"
#include "SIM_VoterType.h"

#include <algorithm>

namespace
{
std::string WithShare(const char* key, float value)
{
    std::string text = GTranslation::GetString(key);
    GTranslation::ReplaceToken(text, "<SHARE>", GUI_Percent(value));
    return text;
}

// PlaceLocal takes the centre, hence half the width added: a bar starting at 110 and 80 wide is
// centred at 150.
void PlaceBar(BaseSprite& bar, float left, float width, float middle)
{
    bar.width = width;
    bar.height = float(GUI_VoterTypeResults::BAR_HEIGHT);
    bar.PlaceLocal(left + width / 2, middle);
}
} // namespace

GUI_VoterTypeResults::GUI_VoterTypeResults(SIM_VoterType* group) : PGroup(group)
{
    PlayerBar.SetColorGradient(PLAYER_TOP, PLAYER_BOTTOM);
    OppositionBar.SetColorGradient(OPPOSITION_TOP, OPPOSITION_BOTTOM);
    AbstainedBar.SetColorGradient(ABSTAINED_TOP, ABSTAINED_BOTTOM);
    Background.SetTexture(GUI_WindowBackground::PANEL);
}

void GUI_VoterTypeResults::Resize()
{
    RECT outer = Rect;
    InflateRect(&outer, BACKGROUND_GROWTH, BACKGROUND_GROWTH);
    Background.SetPosition(outer, GUI_WindowBackground::PANEL_BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_VoterTypeResults::CalculateData()
{
    const float share = PGroup->ElectionPlayerShare;
    const float turnout = PGroup->ElectionTurnout;
    // The share is of the votes cast and the turnout is of the whole group, so their product is a
    // part of all members. A share of 0.6 at a turnout of 0.5 gives 0.3 for the player, 0.2 for
    // the opposition and 0.5 abstained.
    const float player = share * turnout;
    const float opposition = (1 - share) * turnout;
    const float abstained = 1 - (player + opposition);
    GAssert(abstained <= 1.0f, "game/src/GUI_ResultsByType", __LINE__, "%s", "abstainchunk <= 1.0f");
    GAssert(abstained >= 0, "game/src/GUI_ResultsByType", __LINE__, "%s", "abstainchunk >= 0");
    ShareText = WithShare("ELECTION_SHAREOFVOTE", share);
    TurnoutText = WithShare("POSTELECTION_TURNOUT", turnout);

    // With a Width of 320 the bar is 300 long, and parts of 0.3, 0.2 and 0.5 become 90, 60 and 150
    // pixels, starting 10, 100 and 160 from the left.
    const float full = float(Width - 2 * BAR_SIDE);
    const float x0 = float(Rect.left + BAR_SIDE);
    const float middle = float(Rect.bottom - BAR_UP);
    PlaceBar(PlayerBar, x0, player * full, middle);
    PlaceBar(OppositionBar, x0 + player * full, opposition * full, middle);
    PlaceBar(AbstainedBar, x0 + (player + opposition) * full, abstained * full, middle);
}

void GUI_VoterTypeResults::Draw()
{
    CalculateData();
    Background.Draw();
    for (BaseSprite* bar : {&PlayerBar, &OppositionBar, &AbstainedBar})
        if (bar->width > 0)
            bar->Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    game.SetFont(APP_Game::FONT_BOLD);
    // The longest group names of the data shrink rather than run into the frame.
    text.AddQueueStringFitted(PGroup->GUIName, float(Rect.left), float(Rect.top + NAME_TOP), NAME_COLOUR,
                              float(Width), LibTextEngine::ALIGN_CENTER, float(Width - 2 * TEXT_SIDE));
    text.ProcessTextQueue(-1);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    const float top = float(Rect.top + TEXT_TOP);
    // The share from the left, the turnout from the right, each as wide as it is: both at one
    // size, the font's own unless the two and the gap between them need more than the box has.
    const float room = float(Width - 2 * TEXT_SIDE);
    const float shareLength = float(text.GetStringLength(ShareText.c_str()));
    const float turnoutLength = float(text.GetStringLength(TurnoutText.c_str()));
    const float needed = shareLength + turnoutLength + TEXT_GAP;
    // The gap is kept out of the scaling. Lengths of 120 and 100 in a room of 200 need 230, so the
    // scale is 190 / 220 and the texts shrink to about 104 and 86, leaving the 10 between them.
    const float scale = needed > room ? (room - TEXT_GAP) / (shareLength + turnoutLength) : 1.0f;
    text.AddQueueStringFitted(ShareText, float(Rect.left + TEXT_SIDE), top, game.ColorBlack, shareLength,
                              LibTextEngine::ALIGN_LEFT, shareLength * scale);
    text.AddQueueStringFitted(TurnoutText, float(Rect.right - TEXT_SIDE) - turnoutLength, top, game.ColorBlack,
                              turnoutLength, LibTextEngine::ALIGN_RIGHT, turnoutLength * scale);
    text.ProcessTextQueue(-1);
}
