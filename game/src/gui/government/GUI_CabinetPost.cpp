/*
 * Shows one department's post and passes a click on it to the open cabinet window. Initialise
 * takes the minister from the group, fills the card and the capital's text, then calls Resize,
 * which works out the rectangles and crops the name. Draw uses these stored results, so a new
 * minister needs Initialise or Refresh first.
 */
#include "GUI_CabinetPost.h"

#include "APP_Game.h"
#include "APP_Options.h"
#include "GEngine.h"
#include "GUI_Cabinet.h"
#include "GUI_GovernmentStyle.h"
#include "GUI_Minister.h"
#include "GUI_Sounds.h"
#include "LibTextEngine.h"
#include "SIM_Format.h"
#include "SIM_Minister.h"
#include "SIM_PolicyGroup.h"

#include <algorithm>

namespace Style = GUI_GovernmentStyle;

GUI_CabinetPost::GUI_CabinetPost()
{
    PCard = AddNewChild<GUI_Minister>(nullptr);
    // Read at construction and not again here, so a later change of the option leaves this post as
    // it is.
    BShowCapital = APP_GetOptions().GetBool("OPTIONS_POLITICAL_CAPITAL");
    CapitalIcon.SetTexture(Style::ATLAS);
    CapitalIcon.SetUV(Style::ATLAS_ROWS, Style::ATLAS_COLUMNS, Style::CAPITAL_CELL);
    CapitalIcon.SetVertexColor(GetGame().ColorDarkGrey);
}

void GUI_CabinetPost::Initialise(SIM_PolicyGroup* group)
{
    PGroup = group;
    PMinister = group ? group->GetMinister() : nullptr;
    PCard->SetMinister(PMinister);
    CapitalText = PMinister ? SIM_Format("+%.1f", double(PMinister->GetPoliticalCapital())).substr(0, MAX_CAPITAL_TEXT)
                            : std::string("+0");
    CapitalIcon.width = CapitalIcon.height = float(ICON_SIZE);
    // Comes last because Resize crops the name of the new PGroup and places the icon at the size
    // just set.
    Resize();
}

void GUI_CabinetPost::Refresh()
{
    Initialise(PGroup);
}

void GUI_CabinetPost::Resize()
{
    const int l = Rect.left, t = Rect.top, r = Rect.right;
    // A post made shorter than its card and bars (the cabinet above a tutorial page's band)
    // shows a smaller card, centred, rather than bars over the portrait.
    const int side = std::max(0, std::min(int(Width), int(Height) - NAME_GAP - NAME_BAR - CAPITAL_BAR));
    // The gap and bars take 5 + 31 + 31 = 67, so a post 128 wide and 180 high gets a card of 113,
    // starting (128 - 113) / 2 = 7 from the left.
    const int cardLeft = l + (int(Width) - side) / 2;
    PCard->SetPosition(float(cardLeft), float(t), float(cardLeft + side), float(t + side));
    const int cardBottom = t + side;
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    const float size = text.Size;
    // Cropping measures at the current size, so the name is cropped at the scale Draw uses. The
    // text engine is shared, hence the restored size below.
    text.Size = size * NAME_SCALE;
    NameText = PGroup ? text.GetCroppedToDots(Width - NAME_MARGIN, PGroup->GUIName) : std::string();
    text.Size = size;
    NameBar = RECT{l, cardBottom + NAME_GAP, r, cardBottom + NAME_GAP + NAME_BAR};
    CapitalBar = RECT{l, NameBar.bottom, r, NameBar.bottom + CAPITAL_BAR};
    CapitalIcon.PlaceLocal(float((CapitalBar.left + CapitalBar.right) / 2 - ICON_LEFT), float(CapitalBar.top + ICON_DROP));
    GUI_WindowBase::Resize();
}

bool GUI_CabinetPost::CheckClick(float, float)
{
    // The pointer's position decides, not the coordinates passed in.
    if (!MouseInside())
        return false;
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    if (GUI_Cabinet::PTheWindow)
        GUI_Cabinet::PTheWindow->SetGroup(PGroup);
    // The click counts as taken even with no cabinet window open.
    return true;
}

void GUI_CabinetPost::Draw()
{
    if (MouseInside())
        SetCursorClickable();
    DrawChildren();
    GEngine* engine = GEngine::GetEngine();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    engine->FillRect(&NameBar, NAME_FILL);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    const float size = text.Size;
    text.Size = size * NAME_SCALE;
    text.AddQueueString(NameText, float(NameBar.left), float(NameBar.top + NAME_DROP), NAME_COLOUR,
                        float(Width), LibTextEngine::ALIGN_CENTER);
    // Queued strings keep the size they were queued at; the capital's text takes the font's own.
    text.Size = size;
    game.SetFont(APP_Game::FONT_BOLD);
    // Resize keeps the capital bar's room even when it is not drawn.
    if (!BShowCapital)
        return;
    engine->FillRect(&CapitalBar, CAPITAL_FILL);
    CapitalIcon.Draw();
    text.AddQueueString(CapitalText, CapitalIcon.GetCenterX() + CapitalIcon.width * 0.5f + float(TEXT_GAP),
                        CapitalIcon.GetCenterY() - CapitalIcon.height * 0.5f + float(TEXT_DROP), game.ColorBlack, 0,
                        LibTextEngine::ALIGN_LEFT);
}
