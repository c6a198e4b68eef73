/*
 * Stacks the funds chart above the donors' panel on one background. Initialise creates both and
 * then calls Resize, which divides the inner rectangle between them; Draw offers the tutorial
 * before it paints.
 */
#include "GUI_ElectFundraisingTab.h"

#include "GUI_Campaigncraft.h"
#include "GUI_Donors.h"
#include "GUI_FundraisingChart.h"

GUI_ElectFundraisingTab::GUI_ElectFundraisingTab()
{
    PTheWindow = this;
    Background.SetTexture(GUI_WindowBackground::PANEL);
}

GUI_ElectFundraisingTab::~GUI_ElectFundraisingTab()
{
    LeaveTheWindow();
}

void GUI_ElectFundraisingTab::Initialise()
{
    // Old children go first, since both pointers are overwritten below.
    KillChildren();
    PChart = new GUI_FundraisingChart;
    PChart->SetName(CHART_NAME); // a tutorial page keeps clear of the chart and the donors
    PChart->Initialise();
    PDonors = new GUI_Donors;
    PDonors->SetName(DONORS_NAME);
    PDonors->Initialise();
    AddChild(PChart);
    AddChild(PDonors);
    Resize();
}

void GUI_ElectFundraisingTab::Resize()
{
    Inner = Rect;
    InflateRect(&Inner, -INSET, -INSET);
    Background.SetPosition(Inner, BORDER, true);
    const RECT& f = Inner;
    // The donors keep a fixed height and the chart takes the rest: with the inner rectangle from 0
    // to 700, the chart spans 8 to 400 and the donors 400 to 692.
    if (PChart)
        PChart->SetPosition(float(f.left + CHILD_INSET), float(f.top + CHILD_INSET), float(f.right - CHILD_INSET),
                            float(f.bottom - DONOR_ROOM));
    if (PDonors)
        PDonors->SetPosition(float(f.left + CHILD_INSET), float(f.bottom - DONOR_ROOM), float(f.right - CHILD_INSET),
                             float(f.bottom - CHILD_INSET));
    GUI_WindowBase::Resize();
}

void GUI_ElectFundraisingTab::Draw()
{
    if (!BVisible)
        return;
    GUI_Campaigncraft::OpenTutorialOnce(BFirstDraw, TUTORIAL);
    Background.Draw();
    DrawChildren();
}
