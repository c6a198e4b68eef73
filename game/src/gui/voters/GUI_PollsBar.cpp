/*
 * Shows the potential vote rate as a captioned bar that opens the voting intentions window when
 * clicked. Draw reads the rate and the icon manager's fade afresh each time, so nothing has to
 * notify the bar of a change. ProcessInput handles hovering, and CheckClick the click.
 */
#include "GUI_PollsBar.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_FeatureManager.h"
#include "GUI_IconManager.h"
#include "GUI_Sounds.h"
#include "GUI_Tooltip.h"
#include "GUI_ValueBar.h"
#include "GUI_VotingIntentions.h"
#include "LibTextEngine.h"
#include "SIM_PollsManager.h"

GUI_PollsBar::GUI_PollsBar()
{
    SetName(NAME);
    PTooltip = new GUI_Tooltip(GTranslation::GetString("GUI_POLLSBAR_TOOLTIP").c_str(), TOOLTIP_DELAY);
    PTooltip->BAutoPosition = 1;
    PPopularityBar = AddNewChild<GUI_ValueBar>();
    Caption = GTranslation::GetString("GUI_POLLSBAR_POPULARITY");
}

GUI_PollsBar::~GUI_PollsBar()
{
    delete PTooltip;
}

void GUI_PollsBar::ProcessInput()
{
    if (BVisible && MouseInside())
    {
        PTooltip->Ping(false);
        PTooltip->Draw();
        SetCursorClickable();
    }
    GUI_WindowBase::ProcessInput();
}

bool GUI_PollsBar::CheckClick(float x, float y)
{
    // A hidden bar or a click outside it returns false. Inside, the result is true even when the
    // feature manager refuses the button: the click then counts as handled but makes no sound and
    // opens nothing.
    if (!BVisible || !PtInside(x, y))
        return false;
    if (GUI_GetFeatureManager().IsButtonAllowed(Name))
    {
        GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
        GUI_VotingIntentions::Create();
    }
    return true;
}

void GUI_PollsBar::Draw()
{
    if (!BVisible)
        return;
    const float fade = GUI_GetIconManager().Fade;
    // Placed on every draw, so the inner bar follows Rect without a Resize of its own.
    PPopularityBar->SetPosition(float(Rect.left + BAR_LEFT), float(Rect.top + BAR_TOP), float(Rect.right - BAR_RIGHT),
                                float(Rect.bottom));
    PPopularityBar->SetPercentage(SIM_GetPollsManager().PotentialVoteRate, false);
    PPopularityBar->SetBrightness(fade);
    DrawChildren();
    GetGame().SetFont(APP_Game::FONT_BOLD);
    LibTextEngine& text = GetTextEngine();
    // The fade becomes the caption's alpha, so it dims with the bar: 0.5 gives int(127.5) = 127.
    text.AddQueueString(
        Caption, float(Rect.left + CAPTION_X), float((Rect.top + Rect.bottom) / 2 - CAPTION_RAISE),
        LibColor(CAPTION_GREY, CAPTION_GREY, CAPTION_GREY, static_cast<int>(fade * 255.0f)).Packed(),
        float(Width), LibTextEngine::ALIGN_LEFT);
    text.ProcessTextQueue(-1);
}
