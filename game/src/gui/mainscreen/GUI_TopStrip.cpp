/*
 * Builds the bar across the top of the screen from three background pieces, thin dividers and
 * child windows, and lays it all out from the screen's width. The constructor makes the children
 * and then calls Resize. Resize carries an x position from the left through the counter to the
 * summary, fixes the panel at the right and gives the timeline the room between. Children are
 * resized last, once their rectangles are set. Draw paints the art with point filtering and then
 * the children over it.
 */
#include "GUI_TopStrip.h"

#include "APP_Options.h"
#include "GEngine.h"
#include "GUI_ControlPanel.h"
#include "GUI_FinanceSummary.h"
#include "GUI_PoliticalCapital.h"
#include "GUI_TimeLine.h"

#include <algorithm>
#include <climits>

GUI_TopStrip::GUI_TopStrip()
{
    PTheWindow = this;
    AddToGUI();
    LeftCap.SetTexture(BACKGROUND);
    LeftCap.SetUV(0.0f, 0.0f, LEFT_CAP_U1, 1.0f);
    Middle.SetTexture(BACKGROUND);
    Middle.SetUV(MIDDLE_U0, 0.0f, MIDDLE_U1, 1.0f);
    RightEnd.SetTexture(RIGHT_END);
    RightEnd.SetUV(RIGHT_END_U0, 0.0f, 1.0f, 1.0f);
    LeftCap.width = LEFT_CAP_WIDTH;
    RightEnd.width = RIGHT_END_WIDTH;
    // The strip lets the pointer through to the icons below its transparent parts.
    BCaptureMouse = false;
    BSolid = false;
    Scale = ScaleFor(GEngine::GetEngine()->CurrentMode.Width);
    // The option is read only here, so a change shows after the next Open. Without the counter the
    // pointer stays null, and Resize tests it before each use.
    if (APP_GetOptions().GetBool(CAPITAL_OPTION))
    {
        PPoliticalCapital = new GUI_PoliticalCapital;
        AddChild(PPoliticalCapital);
        PPoliticalCapital->Initialise();
    }
    PFinanceSummary = new GUI_FinanceSummary(1);
    AddChild(PFinanceSummary);
    PFinanceSummary->Initialise();
    PControlPanel = new GUI_ControlPanel;
    AddChild(PControlPanel);
    PControlPanel->Initialise();
    PTimeLine = new GUI_TimeLine;
    AddChild(PTimeLine);
    PTimeLine->Initialise();
    for (CTexturedSprite& spacer : Spacers)
    {
        spacer.SetTexture(SPACER);
        spacer.SetUV(0.0f, 0.0f, SPACER_U1, 1.0f);
        spacer.width = SPACER_WIDTH;
    }
    SpacerVisible[0] = PPoliticalCapital != nullptr;
    // This must come after the children are made: Resize uses the summary, the panel and the
    // timeline without a null test.
    Resize();
}

GUI_TopStrip::~GUI_TopStrip()
{
    LeaveTheWindow();
}

void GUI_TopStrip::Open()
{
    Replace();
}

void GUI_TopStrip::Refresh()
{
    PControlPanel->Refresh();
    PFinanceSummary->Refresh();
}

void GUI_TopStrip::SummaryLayout(int stripWidth, int& width, int& columns)
{
    struct Step
    {
        int MinStrip, Width, Columns;
    };
    // The widest strip first; the last step takes any strip.
    static constexpr Step STEPS[] = {
        {1680, 800, 4}, {1600, 700, 4}, {1480, 600, 3}, {1280, 400, 2}, {INT_MIN, 300, 2}};
    // A strip of 1310 pixels fails the steps down to 1480 and takes 1280, giving a width of 400
    // and 2 columns. INT_MIN matches whatever is left, so both outputs are always set.
    for (const Step& step : STEPS)
        if (stripWidth >= step.MinStrip)
        {
            width = step.Width;
            columns = step.Columns;
            return;
        }
}

void GUI_TopStrip::Resize()
{
    const int screenWidth = GEngine::GetEngine()->CurrentMode.Width;
    Scale = ScaleFor(screenWidth);
    // The fraction is cut off: 62 * 0.85 = 52.7 gives 52.
    TOPSTRIPHEIGHT = int(float(FULL_HEIGHT) * Scale);
    // The window keeps to the screen; only its art overhangs both edges, and the children are
    // laid out along the art's span as before.
    SetPosition(0.0f, 0.0f, float(screenWidth), float(TOPSTRIPHEIGHT));
    const float left = float(-OVERHANG), right = float(screenWidth + OVERHANG), top = float(Rect.top);
    const float span = right - left;
    const float midY = float(Rect.top + Rect.bottom) / 2.0f;

    const float backgroundHeight = Scale * BACKGROUND_HEIGHT;
    // At full scale the centre is 128 / 2 - 20 = 44, so the art runs from 20 pixels above the
    // screen down to 108.
    const float backgroundY = backgroundHeight / 2.0f - BACKGROUND_RISE;
    for (CTexturedSprite* piece : {&LeftCap, &RightEnd, &Middle})
        piece->height = backgroundHeight;
    LeftCap.PlaceLocal(left + LEFT_CAP_WIDTH / 2.0f, backgroundY);
    RightEnd.PlaceLocal(right - RIGHT_END_WIDTH / 2.0f, backgroundY);
    Middle.width = span - (RIGHT_END_WIDTH + LEFT_CAP_WIDTH);
    Middle.PlaceLocal(left + LEFT_CAP_WIDTH + Middle.width / 2.0f, backgroundY);
    for (CTexturedSprite* piece : {&LeftCap, &RightEnd, &Middle})
        piece->ClampTexelsToPixels();

    float x0 = left + float(CHILD_INSET);
    if (PPoliticalCapital)
    {
        PPoliticalCapital->SetPosition(x0, midY - float(CHILD_HALF_HEIGHT), x0 + Scale * CAPITAL_WIDTH,
                                       midY + float(CHILD_HALF_HEIGHT));
        x0 = float(PPoliticalCapital->Rect.right);
    }
    int summaryWidth = 0, columns = 0;
    SummaryLayout(int(span), summaryWidth, columns);
    PFinanceSummary->NumColumns = columns;
    // A strip 62 high allows the full 27 each side; one 52 high limits it to 26, so the summary
    // stays inside the strip.
    const float summaryHalf = float(std::min(SUMMARY_HALF_HEIGHT, TOPSTRIPHEIGHT / 2));
    PFinanceSummary->SetPosition(x0, midY - summaryHalf, x0 + float(summaryWidth), midY + summaryHalf);
    PControlPanel->SetPosition(right - (Scale * PANEL_WIDTH + PANEL_END), top, right, float(Rect.bottom));
    // The timeline comes after its two neighbours because it takes its edges from their new
    // rectangles.
    PTimeLine->SetPosition(float(PFinanceSummary->Rect.right), midY - float(TIMELINE_HALF_HEIGHT),
                           float(PControlPanel->Rect.left), midY + float(TIMELINE_HALF_HEIGHT));

    // With the centre at half its height, a divider hangs from the strip's top edge. The first
    // one's x is a mere filler when there is no counter, as it is then not drawn.
    const float spacerHeight = float(TOPSTRIPHEIGHT) * SPACER_HEIGHT;
    const float spacerX[SPACER_COUNT] = {PPoliticalCapital ? float(PPoliticalCapital->Rect.right) : 0.0f,
                                         float(PTimeLine->Rect.left), float(PTimeLine->Rect.right)};
    for (int k = 0; k < SPACER_COUNT; ++k)
    {
        Spacers[k].height = spacerHeight;
        Spacers[k].PlaceLocal(spacerX[k], spacerHeight / 2.0f);
        Spacers[k].ClampTexelsToPixels();
    }
    for (GUI_WindowBase* child : Children)
        child->Resize();
}

void GUI_TopStrip::Draw()
{
    GEngine* engine = GEngine::GetEngine();
    engine->SetPointFilter();
    LeftCap.Draw();
    RightEnd.Draw();
    Middle.Draw();
    for (int k = 0; k < SPACER_COUNT; ++k)
        if (SpacerVisible[k])
            Spacers[k].Draw();
    engine->SetLinearFilter();
    DrawChildren();
}
