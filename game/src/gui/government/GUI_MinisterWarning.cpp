/*
 * Builds a modal dialog about one minister and draws its texts. Create passes the minister to
 * Replace, and the constructor takes the message and the loyalty from the minister once; Draw only
 * shows what was stored, so later changes to the minister don't alter an open dialog. The layout
 * hangs on the portrait: the bar, the label and the message are placed from its rectangle, which
 * Resize therefore sets first.
 */
#include "GUI_MinisterWarning.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GTranslation.h"
#include "GUI_MinisterPortrait.h"
#include "GUI_ValueBar.h"
#include "LibTextEngine.h"
#include "SIM_Minister.h"
#include "SIM_PolicyGroup.h"
#include "SIM_VoterType.h"

namespace
{
constexpr const char* WARNING_SOURCE = "game/src/GUI_MinisterWarning";

std::string TextOf(const SIM_VoterType* group)
{
    // Without a group the text is empty, so its token simply vanishes from the message.
    return group ? group->FirstText : std::string();
}
} // namespace

GUI_MinisterWarning::GUI_MinisterWarning(SIM_Minister* minister) : GUI_Dialog(true), PMinister(minister)
{
    GAssert(minister != nullptr, WARNING_SOURCE, __LINE__, "%s", "pmin");
    PTheWindow = this;
    Message = MessageFor(minister);
    SetModal(true);
    PPortrait = new GUI_MinisterPortrait;
    if (minister)
        PPortrait->SetMinister(&minister->Portrait);
    AddChild(PPortrait);
    LoyaltyLabel = GTranslation::GetString("MINISTER_WARNING_LOYALTY");
    PLoyaltyBar = new GUI_ValueBar;
    PLoyaltyBar->SetPercentage(minister ? minister->Loyalty : 0.0f, false);
    AddChild(PLoyaltyBar);
    // Has to follow the creation of both children, because Resize uses the portrait and the bar
    // without testing them.
    Resize();
    SetTitle("MINISTER_WARNING_TITLE");
}

GUI_MinisterWarning::~GUI_MinisterWarning()
{
    LeaveTheWindow();
}

void GUI_MinisterWarning::Create(SIM_Minister* minister)
{
    GAssert(minister != nullptr, WARNING_SOURCE, __LINE__, "%s", "pmin");
    if (!minister)
        return;
    Replace(minister);
}

std::string GUI_MinisterWarning::MessageFor(const SIM_Minister* minister)
{
    if (!minister)
        return std::string();
    std::string text = GTranslation::GetString(minister->AreSupportersUnhappy() ? "MINISTER_LOW_LOYALTY_DIALOG"
                                                                                : "MINISTER_LOW_LOYALTY_HAPPY");
    // A minister out of office (whose notice is normally pruned first) is still shown, with
    // no post named.
    const SIM_PolicyGroup* job = minister->GetCurrentJob();
    GTranslation::ReplaceToken(text, "<NAME>", minister->FullName);
    GTranslation::ReplaceToken(text, "<JOB>", job ? job->CabinetTitle : std::string());
    GTranslation::ReplaceToken(text, "<GROUP1>", TextOf(minister->PSympathyGroup1));
    GTranslation::ReplaceToken(text, "<GROUP2>", TextOf(minister->PSympathyGroup2));
    return text;
}

void GUI_MinisterWarning::Resize()
{
    SetSize(float(WIDTH), float(HEIGHT));
    PlaceCentral();
    const int l = Rect.left, t = Rect.top;
    PPortrait->SetPosition(float(l + PORTRAIT_LEFT), float(t + PORTRAIT_TOP), float(l + PORTRAIT_RIGHT),
                           float(t + PORTRAIT_BOTTOM));
    const RECT& p = PPortrait->Rect;
    // With the window's top at 0 the portrait ends at 176, the label starts at 181 and the bar
    // runs from 211 to 221.
    PLoyaltyBar->SetPosition(float(p.left), float(p.bottom + BAR_DROP), float(p.left + BAR_WIDTH),
                             float(p.bottom + BAR_DROP + BAR_HEIGHT));
    GUI_WindowBase::Resize();
}

void GUI_MinisterWarning::Draw()
{
    GUI_Dialog::Draw();
    DrawChildren();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    const RECT& p = PPortrait->Rect;
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddQueueString(LoyaltyLabel, float(p.left + LABEL_LEFT), float(p.bottom + LABEL_DROP), game.ColorBlack, 0,
                        LibTextEngine::ALIGN_LEFT);
    // The width is counted from the portrait's right edge, so MESSAGE_RIGHT also covers the gap.
    // In window coordinates the text starts at 164 + 20 = 184 and is 640 - 164 - 40 = 436 wide,
    // ending at 620, 20 pixels short of the edge.
    text.AddWrappedString(Message, float(p.right + MESSAGE_GAP), float(Rect.top + MESSAGE_TOP),
                          float(Rect.right - p.right - MESSAGE_RIGHT), game.ColorDarkGrey, -1);
    // The strings above are only queued; this call draws them, after the dialog and its children,
    // so they land on top.
    text.ProcessTextQueue(-1);
}
