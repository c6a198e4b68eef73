/*
 * Builds and draws the explanation of one voter's approval. SetVoter turns the voter's groups into
 * strips and, with the campaign, the campaign terms into bar values, then calls Resize, which
 * returns to the first row and has ArrangeIcons place what fits. ArrangeIcons leaves ListTop,
 * ListBottom and BPlaced behind for Draw, which takes its lines and labels from them, so an
 * arrangement has to come before drawing. Scrolling needs no new call to SetVoter: Draw notices
 * the change of the scroll bar and arranges again.
 */
#include "GUI_FocusGroupGraph.h"

#include "APP_Game.h"
#include "GDeleteAll.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_Cabinet.h"
#include "GUI_Campaigncraft.h"
#include "GUI_FG_GraphStrip.h"
#include "GUI_PlusMinusBar.h"
#include "GUI_ScrollingWindow.h"
#include "LibTextEngine.h"
#include "SIM_CampaignContent.h"
#include "SIM_Format.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <algorithm>

GUI_FocusGroupGraph::GUI_FocusGroupGraph() : GUI_ScrollList(WHEEL_OVER_LIST)
{
    InfluencesHeading = GTranslation::GetString("FOCUS_GROUP_INFLUENCES");
    OpinionsHeading = GTranslation::GetString("FOCUS_GROUP_OPINIONS");
    ApprovalHeading = GTranslation::GetString("GUI_FOCUSGROUP_APPROVAL");
    ApprovalCircle.SetTexture(CIRCLE_TEXTURE);
    BCampaign = SIM_IsCampaignEnabled();
    if (BCampaign)
    {
        // Both tables follow the order of the BAR enum, since one index picks a bar's label, its
        // action and, in SetVoter, its term.
        static const char* const KEYS[BAR_COUNT] = {"FOCUS_GROUP_PERCEPTION", "FOCUS_GROUP_FUNDING",
                                                    "FOCUS_GROUP_CAMPAIGN"};
        static void (*const ACTIONS[BAR_COUNT])(unsigned long) = {ClickPerceptions, ClickFunding,
                                                                  ClickCampaign};
        for (int i = 0; i < BAR_COUNT; ++i)
        {
            BarLabels[i] = GTranslation::GetString(KEYS[i]);
            Bars[i] = new GUI_PlusMinusBar;
            Bars[i]->PCallback = ACTIONS[i];
        }
    }
    // Made with or without the campaign, as Resize and ArrangeIcons use it without a null check.
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
}

GUI_FocusGroupGraph::~GUI_FocusGroupGraph()
{
    // Rows and bars leave the children by themselves; the unplaced ones have no parent.
    GDeleteAll(Strips);
    // Without the campaign these are null and the delete does nothing.
    for (GUI_PlusMinusBar*& bar : Bars)
    {
        delete bar;
        bar = nullptr;
    }
}

// Takes a snapshot: strips, bar values and approval are copied here, so a voter whose state
// changes must be set again to show it. The window needs its rectangle first, because the closing
// Resize places the rows in it.
void GUI_FocusGroupGraph::SetVoter(SIM_Voter* voter)
{
    GDeleteAll(Strips);
    PVoter = voter;
    Approval = 0;
    ApprovalText.clear();
    if (voter)
    {
        for (SIM_VoterType* group : SIM_GetVoterManager().Groups)
        {
            float weight = 0;
            // When GetRawWeight returns false the group gets no row, even if the voter is in it.
            if (!group || !voter->IsInGroup(group) || !voter->GetRawWeight(group, weight))
                continue;
            float membership = weight;
            // A weight of 0.3 and a frequency of 0.2 give a membership of 0.5, while a group with
            // the computed flag stays at 0.3. A sum such as 0.9 + 0.4 is cut to 1 below.
            if (!group->BComputedMembership)
                membership += group->Frequency.Value;
            Strips.push_back(new GUI_FG_GraphStrip(group->GUIName, std::clamp(membership, 0.0f, 1.0f),
                                                   std::clamp(group->Value, -1.0f, 1.0f)));
        }
        if (BCampaign)
        {
            float terms[BAR_COUNT] = {0, 0, 0};
            voter->GetCampaignTerms(terms[BAR_PERCEPTIONS], terms[BAR_FUNDING], terms[BAR_MINISTERS]);
            for (int i = 0; i < BAR_COUNT; ++i)
                Bars[i]->SetValue(terms[i]);
        }
        Approval = voter->Approval;
        ApprovalText = SIM_Format("%.2f%%", double(Approval) * 100);
    }
    Resize();
}

void GUI_FocusGroupGraph::Resize()
{
    // The flag is cleared because ArrangeIcons runs right below, so the reset needs no second
    // arrangement from Draw.
    PScrollBar->SetScrollPos(0);
    PScrollBar->BChanged = false;
    ArrangeIcons();
    // Needs the ListTop and ListBottom just set by ArrangeIcons. With the list from 125 to 250 the
    // middle is 187 and the box runs from 147 to 227. Scrolling calls ArrangeIcons alone, so the
    // box then keeps its place.
    const int c = int((ListTop + ListBottom) / 2);
    ApprovalBox = RECT{Rect.right - BOX_LEFT, c - BOX_HALF, Rect.right - BOX_RIGHT, c + BOX_HALF};
    const float size = float(ApprovalBox.right - ApprovalBox.left);
    ApprovalCircle.width = size;
    ApprovalCircle.height = size;
    ApprovalCircle.PlaceLocal(float(ApprovalBox.left + ApprovalBox.right) / 2,
                              float(ApprovalBox.top + ApprovalBox.bottom) / 2);
    GUI_WindowBase::Resize();
}

void GUI_FocusGroupGraph::ArrangeIcons()
{
    // All rows and bars are taken out first and only those that fit are added back, so what is out
    // of view is no child and is not drawn with the children.
    for (GUI_FG_GraphStrip* strip : Strips)
        if (strip->PParent == this)
            RemoveChild(strip);
    for (int i = 0; i < BAR_COUNT; ++i)
    {
        if (Bars[i] && Bars[i]->PParent == this)
            RemoveChild(Bars[i]);
        BPlaced[i] = false;
    }
    const RECT& r = Rect;
    const int position = PScrollBar->GetScrollPos();
    ListTop = float(r.top + LIST_TOP);
    int y = r.top + LIST_TOP;
    int items = int(Strips.size());
    int visible = 0;
    for (size_t i = 0; i < Strips.size(); ++i)
    {
        // The scroll position is the index of the first row shown. A row must fit whole: in a
        // window from 100 to 250 rows start at 125, 150, 175, 200 and 225, and a sixth at 250 is
        // left out.
        if (int(i) < position || y > r.bottom - ROW_HEIGHT)
            continue;
        GUI_FG_GraphStrip* strip = Strips[i];
        AddChild(strip);
        strip->SetPosition(float(r.left + STRIP_LEFT), float(y), float(r.right - STRIP_RIGHT),
                           float(y + ROW_HEIGHT));
        strip->Resize();
        ++visible;
        y += ROW_HEIGHT;
    }
    if (BCampaign)
    {
        // The campaign terms stay below the rows in view; they do not scroll.
        for (int i = 0; i < BAR_COUNT; ++i)
        {
            if (y > r.bottom - ROW_HEIGHT)
                continue;
            AddChild(Bars[i]);
            Bars[i]->SetPosition(float(r.left + BAR_LEFT), float(y), float(r.left + BAR_RIGHT),
                                 float(y + ROW_HEIGHT));
            BPlaced[i] = true;
            ++visible;
            y += ROW_HEIGHT;
        }
        // Bars without a place count too, so the list can be scrolled until they come into view.
        items += BAR_COUNT;
        for (GUI_PlusMinusBar* bar : Bars)
            bar->Initialise();
    }
    ListBottom = float(y);
    ItemCount = items;
    VisibleCount = visible;
    PScrollBar->Setup(float(items), float(visible));
    // Six strips and three bars with room for five give 9 - 5 = 4; at position 4 the last two
    // strips and all three bars are in view.
    const int largest = items - visible;
    PScrollBar->SetMaxScrollPos(largest);
    if (largest >= 1)
    {
        PScrollBar->BVisible = true;
        PScrollBar->SetPosition(float(r.right - SCROLL_WIDTH), float(r.top), float(r.right), float(r.bottom));
        PScrollBar->Resize();
    }
    else
        PScrollBar->BVisible = false;
}

void GUI_FocusGroupGraph::Draw()
{
    // Has to happen before anything is drawn, since the children and the list's edges may change.
    if (PScrollBar->TakeChange())
        ArrangeIcons();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    GEngine* engine = GEngine::GetEngine();
    const RECT& r = Rect;
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddQueueString(InfluencesHeading, float(r.left + INFLUENCES_X), float(r.top), HEADING_COLOUR, 0,
                        LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(OpinionsHeading, float(r.left + OPINIONS_X), float(r.top), HEADING_COLOUR, 0,
                        LibTextEngine::ALIGN_LEFT);
    // The headings are flushed before the font changes for the children.
    text.ProcessTextQueue(-1);
    game.SetFont(APP_Game::FONT_BOLD);
    DrawChildren();
    if (!PVoter)
        return; // an empty group: no voter to explain

    // The vertical line stands at the strips' right edge and runs from the middle of the first row
    // to the middle of the last: a list from 125 to 250 gives 137.5 to 237.5. The second line
    // leads from it to the box.
    const float lineX = float(r.right - STRIP_RIGHT);
    const float c = float(ApprovalBox.top + ApprovalBox.bottom) / 2;
    engine->RenderLine(lineX, ListTop + ROW_HEIGHT / 2.0f, lineX, ListBottom - ROW_HEIGHT / 2.0f,
                       LINE_COLOUR);
    engine->RenderLine(lineX, c, float(ApprovalBox.left), c, LINE_COLOUR);

    // Exactly one half already counts as green.
    const int* colour = Approval >= 0.5f ? GREEN : RED;
    ApprovalCircle.SetVertexColor(colour[0], colour[1], colour[2], colour[3]);
    ApprovalCircle.Draw();
    const float boxWidth = float(ApprovalBox.right - ApprovalBox.left);
    text.AddQueueString(ApprovalHeading, float(ApprovalBox.left), c - APPROVAL_HEADING_RAISE, WHITE, boxWidth,
                        LibTextEngine::ALIGN_CENTER);
    text.AddQueueString(ApprovalText, float(ApprovalBox.left), c, WHITE, boxWidth,
                        LibTextEngine::ALIGN_CENTER);

    if (BCampaign)
    {
        // Labels are laid from the bottom up, because the bars are the last rows of the list. Once
        // one bar finds no room the later ones find none either, so the gaps are at the end: with
        // ListBottom at 250 and only the first two bars placed, the second label is at 225 and the
        // first at 200.
        float y = ListBottom - ROW_HEIGHT;
        for (int i = BAR_COUNT - 1; i >= 0; --i)
        {
            if (!BPlaced[i])
                continue;
            text.AddQueueString(BarLabels[i], float(r.left + BAR_LABEL_LEFT), y, LABEL_COLOUR, 0,
                                LibTextEngine::ALIGN_LEFT);
            const RECT& bar = Bars[i]->Rect;
            const float middle = float(bar.top + bar.bottom) / 2;
            engine->RenderLine(float(bar.right), middle, lineX, middle, LINE_COLOUR);
            y -= ROW_HEIGHT;
        }
    }
    text.ProcessTextQueue(-1);
}

// Static so that it fits the bar's plain function pointer. The tab is chosen only if a window
// exists after Create.
void GUI_FocusGroupGraph::ClickPerceptions(unsigned long)
{
    GUI_Campaigncraft::Create();
    if (GUI_Campaigncraft::PTheWindow)
        GUI_Campaigncraft::SetTab(TAB_PERCEPTIONS);
}

void GUI_FocusGroupGraph::ClickFunding(unsigned long)
{
    GUI_Campaigncraft::Create();
    if (GUI_Campaigncraft::PTheWindow)
        GUI_Campaigncraft::SetTab(TAB_FUNDRAISING);
}

void GUI_FocusGroupGraph::ClickCampaign(unsigned long)
{
    GUI_Cabinet::Create();
}
