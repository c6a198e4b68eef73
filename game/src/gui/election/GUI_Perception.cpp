/*
 * Builds one row and lays it out in one of two arrangements. Initialise creates the controls and
 * calls Resize, which first tries the normal arrangement and, if the description doesn't fit,
 * places everything again in the compact one. Resize and Refresh check the pointers, as these are
 * null until Initialise has run. Draw flushes the name's text before it draws the children and
 * buttons.
 */
#include "GUI_Perception.h"

#include "APP_Game.h"
#include "GUI_ButtonText.h"
#include "GUI_PerceptionValue.h"
#include "GUI_SpinDialog.h"
#include "GUI_TextContainer.h"
#include "GUI_TextureCache.h"
#include "LibTextEngine.h"
#include "SIM_Perception.h"

#include <algorithm>

GUI_Perception::GUI_Perception()
{
    Background.SetTexture(GUI_TextureCache::TEXTURECACHE_WINDOW);
}

void GUI_Perception::Initialise(SIM_Perception* perception)
{
    PPerception = perception;
    Icon.SetTexture(perception->Icon);
    PDescription = AddNewChild<GUI_TextContainer>();
    // The row's own address is the user data that Spin casts back, so the row has to stay where it
    // is for as long as the button can be pressed.
    PSpinButton = new GUI_ButtonText("PERCEPTION_SPIN", &GUI_Perception::Spin, reinterpret_cast<unsigned long>(this));
    PSpinButton->SetTooltip("PERCEPTION_SPIN_TT", TOOLTIP_DELAY);
    AddButton(PSpinButton);
    PValue = new GUI_PerceptionValue(perception);
    PValue->Initialise(perception->Value);
    AddChild(PValue);
    Resize();
}

void GUI_Perception::Refresh()
{
    if (PValue)
        PValue->Refresh();
}

void GUI_Perception::Spin(unsigned long row)
{
    const auto* self = reinterpret_cast<GUI_Perception*>(row);
    if (self && self->PPerception)
        GUI_SpinDialog::Create(static_cast<SIM_Perceptions::PERCEPTIONS>(self->PPerception->Index));
}

void GUI_Perception::Resize()
{
    Inner = RECT{Rect.left + INSET, Rect.top + INSET, Rect.right - INSET, Rect.bottom - INSET};
    Background.SetPosition(Inner, BORDER, true);
    // The side is the inner height less 50 and less the 10 between ICON_TOP and PICTURE_TOP: an
    // inner height of 160 gives 100.
    const int s = Inner.bottom - Inner.top - ICON_SPARE - (PICTURE_TOP - ICON_TOP);
    Icon.width = float(s);
    Icon.height = float(s);
    Icon.PlaceLocal(float(Inner.left + ICON_LEFT) + float(s) / 2,
                    float(Inner.top + PICTURE_TOP) + float(s) / 2);
    const int iconRight = Inner.left + ICON_LEFT + s;
    if (PDescription && PPerception)
        PDescription->Initialise(PPerception->Description, RECT{iconRight + GAP, Inner.top + ICON_TOP,
                                                                Inner.right - GAP, Inner.bottom - ICON_SPARE});
    if (PSpinButton)
        PSpinButton->SetPosition(float(Inner.right - SPIN_WIDTH), float(Inner.bottom - SPIN_TOP),
                                 float(Inner.right - SPIN_RIGHT), float(Inner.bottom - SPIN_BOTTOM));
    if (PValue && PSpinButton)
        PValue->SetPosition(float(iconRight + GAP), float(Inner.bottom - SPIN_TOP),
                            float(PSpinButton->Rect.left - GAP), float(Inner.bottom - BAR_BOTTOM));
    // Decided afresh on each call from the normal layout just tried, so a row that gets its height
    // back leaves the compact arrangement.
    BCompact = PDescription && PPerception && PSpinButton && PValue && !PDescription->BFits;
    if (BCompact)
    {
        // Squeezed (above a tutorial page's band): the description keeps the room the bar took.
        int names = NameColumn;
        if (names <= 0)
        {
            // Measured in the font Draw uses for the name; with another one current, the bar could
            // start inside the name.
            GetGame().SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
            names = GetTextEngine().GetStringLength(PPerception->GUIName);
        }
        const int lineTop = Inner.top + LINE_DROP;
        PSpinButton->SetPosition(float(Inner.right - SPIN_WIDTH), float(lineTop), float(Inner.right - SPIN_RIGHT),
                                 float(lineTop + SPIN_HEIGHT));
        // Keeps the bar's normal height: 45 - 10 = 35, so it ends 5 below the button's 30.
        const int barBottom = lineTop + SPIN_TOP - BAR_BOTTOM;
        PValue->SetPosition(float(Inner.left + NAME_LEFT + names + GAP), float(lineTop),
                            float(PSpinButton->Rect.left - GAP), float(barBottom));
        // The bar ends 14 + 35 = 49 below the inner top, lower than ICON_TOP's 40, so 49 counts.
        // An inner height of 100 then leaves a picture of 100 - 4 - 49 - 5 = 42, and a very short
        // row gets 0 instead of a negative side.
        const int below = std::max(Inner.top + ICON_TOP, barBottom);
        const int side = std::max(0, Inner.bottom - COMPACT_BOTTOM - below - GAP / 2);
        Icon.width = Icon.height = float(side);
        Icon.PlaceLocal(float(Inner.left + ICON_LEFT) + float(side) / 2, float(below + GAP / 2) + float(side) / 2);
        PDescription->Initialise(PPerception->Description,
                                 RECT{Inner.left + ICON_LEFT + side + GAP, below, Inner.right - GAP,
                                      Inner.bottom - COMPACT_BOTTOM});
    }
    GUI_WindowBase::Resize();
}

void GUI_Perception::Draw()
{
    Background.Draw();
    Icon.Draw();
    GetGame().SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
    LibTextEngine& text = GetTextEngine();
    if (PPerception)
        text.AddQueueString(PPerception->GUIName, float(Inner.left + NAME_LEFT), float(Inner.top + NAME_TOP),
                            0xff000000, 0, LibTextEngine::ALIGN_LEFT);
    text.ProcessTextQueue(-1);
    DrawChildren();
    DrawButtons();
}
