/*
 * Builds one row for each donor place and lays the rows out in two columns on a titled panel.
 * Initialise makes the rows and hands them over as children before it calls Resize, which works
 * out their cells from the panel's inner rectangle.
 */
#include "GUI_Donors.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_Donor.h"
#include "LibTextEngine.h"

GUI_Donors::GUI_Donors()
{
    Background.SetTexture(GUI_WindowBackground::PANEL);
    Title = GTranslation::GetString("DONORS_TITLE");
}

void GUI_Donors::Initialise()
{
    SIM_Fundraising& funds = SIM_GetFundraising();
    for (int k = 0; k < SIM_Fundraising::NUM_DONORS; ++k)
    {
        PRows[k] = new GUI_Donor(funds.Donors[k].get());
        PRows[k]->Initialise();
        AddChild(PRows[k]);
    }
    Resize();
}

void GUI_Donors::Resize()
{
    Inner = Rect;
    InflateRect(&Inner, -INSET, -INSET);
    Background.SetPosition(Inner, BORDER, true);
    const int cw = (Inner.right - Inner.left - GRID_SPARE_W) / 2;
    const int rh = (Inner.bottom - Inner.top - GRID_SPARE_H) / 2;
    for (int k = 0; k < SIM_Fundraising::NUM_DONORS; ++k)
    {
        // The pointers stay null until Initialise has run, so an earlier Resize places the
        // background alone.
        if (!PRows[k])
            continue;
        // k % 2 gives the column and k / 2 the row: place 3 lands right in the lower row.
        const int left = Inner.left + GRID_LEFT + (k % 2) * cw;
        const int top = Inner.top + GRID_TOP + (k / 2) * rh;
        PRows[k]->SetPosition(float(left), float(top), float(left + cw), float(top + rh));
    }
    GUI_WindowBase::Resize();
}

void GUI_Donors::Draw()
{
    if (!BVisible)
        return;
    APP_Game& game = GetGame();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    GetTextEngine().AddQueueString(Title, float(Inner.left + TITLE_LEFT), float(Inner.top + TITLE_TOP),
                                   game.ColorBlack, 0, LibTextEngine::ALIGN_LEFT);
    Background.Draw();
    DrawChildren();
}
