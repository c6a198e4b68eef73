/*
 * Paints the frame common to the voter side panels and fills one of them with minister cards.
 * Initialise picks the ministers, Resize sets their cards in a row of squares, and Draw passes the
 * title to the shared painter. That painter and the line count measure in the same font, so a
 * caller that asks for the count beforehand gets the answer the painting will use, apart from its
 * check of the panel's height.
 */
#include "GUI_VoterMinisters.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_Minister.h"
#include "LibTextEngine.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"

namespace
{
constexpr unsigned PANEL_FILL = 0x0C000000; // black at alpha 12
}

void GUI_DrawVoterSidePanel(GUI_WindowBase* panel, const std::string& title, bool centred, int titleLeft)
{
    GEngine::GetEngine()->FillRect(&panel->Rect, PANEL_FILL);
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    const int left = centred ? 0 : titleLeft;
    const float room = float(panel->Width - left);
    const float x = float(panel->Rect.left + left);
    // Two lines need a height of at least 2 * 25 = 50; a lower panel falls through to the single
    // fitted line.
    if (centred && GUI_VoterSidePanelTitleLines(title, room) == 2 &&
        panel->Height >= 2 * GUI_VoterMinisters::TITLE_ROOM)
    {
        std::string first = title, second;
        text.TruncateText(int(room), first, second);
        text.AddQueueString(first, x, float(panel->Rect.top), game.ColorBlack, room,
                            LibTextEngine::ALIGN_CENTER);
        text.AddQueueString(second, x, float(panel->Rect.top + GUI_VoterMinisters::TITLE_ROOM),
                            game.ColorBlack, room, LibTextEngine::ALIGN_CENTER);
    }
    else
    {
        // Past two lines, or in a panel too low for them, the title is drawn smaller, and past
        // the smallest size cut short.
        const std::string shown = text.GetCroppedString(int(room / LibTextEngine::MIN_FIT_SCALE), title);
        // The crop above allows room / MIN_FIT_SCALE because text of that width shrinks to exactly
        // the room at the smallest scale.
        text.AddQueueStringFitted(shown, x, float(panel->Rect.top), game.ColorBlack, room,
                                  centred ? LibTextEngine::ALIGN_CENTER : LibTextEngine::ALIGN_LEFT, room);
    }
    // Children such as the intelligence rows queue their labels while drawing, so the queue is
    // processed after them.
    panel->DrawChildren();
    text.ProcessTextQueue(-1);
}

int GUI_VoterSidePanelTitleLines(const std::string& title, float width)
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    if (float(text.GetStringLength(title)) <= width)
        return 1;
    std::string first = title, second;
    text.TruncateText(int(width), first, second);
    // A title that cannot be split, or whose rest is still too wide, also counts as 1, which sends
    // it to the shrinking branch of the painter.
    return !first.empty() && float(text.GetStringLength(second)) <= width ? 2 : 1;
}

void GUI_PlaceVoterSidePanelRow(GUI_WindowBase* panel, const std::vector<GUI_WindowBase*>& items, int count,
                                int titleRoom)
{
    const RECT& r = panel->Rect;
    // In a panel 300 wide and 125 high with 25 for the title, the side is 100, and two items start
    // at 150 - 100 = 50 and end at 250. The centring goes by count, not by the number of items.
    const float side = float(r.bottom - r.top - titleRoom);
    float left = float(r.left + r.right) * 0.5f - float(count) * side * 0.5f;
    for (GUI_WindowBase* item : items)
    {
        item->SetPosition(left, float(r.bottom) - side, left + side, float(r.bottom));
        left += side;
    }
}

void GUI_VoterMinisters::Initialise()
{
    for (SIM_Minister* minister : SIM_GetMinisters().Ministers)
    {
        // Ministers without a current job are passed over, even if they sympathise.
        if (!minister->GetCurrentJob() || !minister->Sympathises(PGroup))
            continue;
        auto* card = new GUI_Minister(minister);
        Cards.push_back(card);
        AddChild(card);
    }
    // Follows the loop because it places the cards gathered there.
    Resize();
    Title = GTranslation::GetString("VOTER_SYMPATHETIC_MINISTER");
}

void GUI_VoterMinisters::Resize()
{
    // The copy is needed because a vector of GUI_Minister pointers does not convert to one of base
    // pointers.
    GUI_PlaceVoterSidePanelRow(this, std::vector<GUI_WindowBase*>(Cards.begin(), Cards.end()),
                               int(Cards.size()));
    GUI_WindowBase::Resize();
}

void GUI_VoterMinisters::Draw()
{
    if (BVisible)
        GUI_DrawVoterSidePanel(this, Title, true, 0);
}
