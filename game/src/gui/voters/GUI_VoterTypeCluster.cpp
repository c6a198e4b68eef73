/*
 * Builds the main screen's grid of voter-group strips and keeps it centred on the screen. The
 * constructor creates the strips and the polls bar, then Resize derives every position from the
 * current video mode: panel, bar, background and last the strips. Painting is split, with
 * DrawBackground separate from Draw, so that the background can go beneath the rest of the screen.
 */
#include "GUI_VoterTypeCluster.h"

#include "GDeleteAll.h"
#include "GEngine.h"
#include "GUI_IconManager.h"
#include "GUI_PollsBar.h"
#include "GUI_VoterTypeStrip.h"
#include "SIM_VoterManager.h"

void GUI_VoterTypeCluster::Open()
{
    Replace();
}

GUI_VoterTypeCluster::GUI_VoterTypeCluster()
{
    PTheWindow = this;
    AddStrips();
    AddToGUI();
    // The icon web under and around the panel still sees the pointer; clicks inside it stay
    // with the panel all the same, since it raises on click.
    BCaptureMouse = false;
    BSolid = false;
    PPollsBar = AddNewChild<GUI_PollsBar>();
    Background.SetTexture(BACKGROUND_TEXTURE);
    // Comes last because it positions the polls bar and the strips, which must exist by then.
    Resize();
}

GUI_VoterTypeCluster::~GUI_VoterTypeCluster()
{
    // The strips are held only through this list, whereas the polls bar is a child and is not
    // deleted here.
    GDeleteAll(Strips);
    LeaveTheWindow();
}

void GUI_VoterTypeCluster::AddStrips()
{
    for (SIM_VoterType* group : SIM_GetVoterManager().Groups)
        Strips.push_back(new GUI_VoterTypeStrip(group));
}

bool GUI_VoterTypeCluster::CheckClick(float x, float y)
{
    if (!BVisible)
        return false;
    for (GUI_VoterTypeStrip* strip : Strips)
    {
        // Tests the current pointer, not x and y, so a strip answers only while the pointer is
        // really over it.
        if (strip->MouseInside())
        {
            strip->Click();
            return true;
        }
    }
    return GUI_WindowBase::CheckClick(x, y);
}

void GUI_VoterTypeCluster::Draw()
{
    if (BVisible)
        DrawChildren();
}

void GUI_VoterTypeCluster::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    const int halfWidth = screen.Width / 2, halfHeight = screen.Height / 2;
    // At 1024 x 768 this gives 272 to 752 across and 223.5 to 544.5 down, which Rect holds as 223
    // and 544.
    SetPosition(float(halfWidth - PANEL_WIDTH / 2), float(halfHeight) - HALF_HEIGHT,
                float(halfWidth + PANEL_WIDTH / 2), float(halfHeight) + HALF_HEIGHT);
    PPollsBar->SetPosition(float(Rect.left), float(Rect.bottom - POLLSBAR_HEIGHT), float(Rect.right),
                           float(Rect.bottom));
    BackgroundRect = Rect;
    InflateRect(&BackgroundRect, BACKGROUND_GROW, BACKGROUND_GROW);
    Background.SetPosition(BackgroundRect, BACKGROUND_BORDER, true);
    ArrangeStrips();
    GUI_WindowBase::Resize();
}

void GUI_VoterTypeCluster::ArrangeStrips()
{
    int x = Rect.left, y = Rect.top;
    int column = 0;
    for (GUI_VoterTypeStrip* strip : Strips)
    {
        // On that screen the fifth strip has its cell at 432, 265 and spans 434 to 590 by 267 to
        // 305, leaving 4 pixels between neighbours.
        strip->SetPosition(float(x + STRIP_INSET), float(y + STRIP_INSET), float(x + CELL_WIDTH - STRIP_INSET),
                           float(y + CELL_HEIGHT - STRIP_INSET));
        strip->Resize();
        if (++column < STRIPS_PER_ROW)
            x += CELL_WIDTH;
        else
        {
            // Seven rows of 42 take 294 pixels and end at 517, exactly the polls bar's top, so 21
            // groups fill the panel and an eighth row would run into the bar.
            column = 0;
            x = Rect.left;
            y += CELL_HEIGHT;
        }
    }
}

void GUI_VoterTypeCluster::Refresh()
{
    for (GUI_VoterTypeStrip* strip : Strips)
        strip->Refresh();
}

void GUI_VoterTypeCluster::DrawBackground()
{
    // Set at each drawing because Fade changes: 1 gives alpha 255, 0.5 gives 127, and 0 makes the
    // background invisible.
    Background.SetColor(LibColor(255, 255, 255, static_cast<int>(GUI_GetIconManager().Fade * 255.0f)));
    Background.Draw();
}
