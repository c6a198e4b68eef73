/*
 * Shows one policy's implementation as a filled bar under a line with a label and a percentage.
 * The bar's fill is read in the constructor and the figure in Initialise, so neither follows later
 * changes to the policy.
 */
#include "GUI_Implementation.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_RoundedValueBar.h"
#include "LibTextEngine.h"
#include "SIM_Format.h"
#include "SIM_Policy.h"

namespace
{
const LibColor FILL_TOP{44, 158, 255, 255}, FILL_BOTTOM{4, 110, 160, 255};
}

GUI_Implementation::GUI_Implementation(SIM_Policy* policy)
    : PPolicy(policy), Label(GTranslation::GetString("POLICY_IMPLEMENTATION"))
{
    PBar = new GUI_RoundedValueBar;
    PBar->SetColor(FILL_TOP, FILL_BOTTOM);
    PBar->SetPercentage(policy->Implementation);
    AddChild(PBar);
}

void GUI_Implementation::Initialise()
{
    // The policy holds a fraction, so 0.42 gives "42%".
    ValueText = SIM_Format("%.0f%%", double(PPolicy->Implementation * 100));
    Resize();
}

void GUI_Implementation::Resize()
{
    // A window 50 high leaves a bar of 50 - 23 - 5 = 22.
    PBar->SetPosition(float(Rect.left), float(Rect.top + BAR_TOP), float(Rect.right),
                      float(Rect.bottom - BAR_BOTTOM));
    GUI_WindowBase::Resize();
}

void GUI_Implementation::Draw()
{
    DrawChildren();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    const float x = float(Rect.left), y = float(Rect.top), w = float(Width);
    // The label keeps clear of the figure on a narrow window.
    const float room = w - float(text.GetStringLength(ValueText)) - LABEL_GAP;
    // With a width of 200 and a figure 30 wide, the label gets 200 - 30 - 10 = 160.
    text.AddQueueStringFitted(Label, x, y, ACCENT, w, LibTextEngine::ALIGN_LEFT, room);
    text.AddQueueString(ValueText, x, y, ACCENT, w, LibTextEngine::ALIGN_RIGHT);
    text.ProcessTextQueue(-1);
}
