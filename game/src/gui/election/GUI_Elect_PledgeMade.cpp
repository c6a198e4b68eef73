/*
 * Confirms a pledge with one bar per voter group linked to its target, followed by the current
 * value, the promised value and the turns left. The constructor does nearly all the work: it
 * collects the bars, sizes the dialog from their number, places the children in the resulting
 * client area and formats the texts. Draw only paints what was prepared, so later changes to the
 * pledge or its target do not show. Create goes through Replace, so that a new confirmation takes
 * the place of an open one.
 */
#include "GUI_Elect_PledgeMade.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GTranslation.h"
#include "GUI_PledgeEffect.h"
#include "GUI_TextContainer.h"
#include "LibTextEngine.h"
#include "SIM_Format.h"
#include "SIM_ManifestoPledge.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Neuron.h"
#include "SIM_SimulationConfig.h"

GUI_Elect_PledgeMade::GUI_Elect_PledgeMade(SIM_ManifestoPledge* pledge) : GUI_Dialog(true), PPledge(pledge)
{
    PTheWindow = this;
    SIM_Neuron* target = SIM_Neuron::GetNeuronFromName(pledge->Target);
    GAssert(target != nullptr, __FILE__, __LINE__, "%s", "ptarget");
    // An unknown target is still handled after the assertion: there are no bars, the title is the
    // pledge's own target name, and the two values read as question marks.
    if (target)
    {
        const float scale = SIM_GetSimConfig().Get("ELECT_PLEDGE_EFFECT");
        for (SIM_NeuralEffect* link : target->Outputs)
        {
            // The target may also feed neurons that are not voter groups; those links, and links
            // without a target, get no bar.
            if (!link->PTarget || link->PTarget->Type != NEURON_VOTERTYPE)
                continue;
            Bars.push_back(
                new GUI_PledgeEffect(link->PTarget->GUIName, 0, pledge->PromisedChange(*link) * scale));
        }
    }
    const int n = int(Bars.size());
    // The bars are gathered first because the height depends on them: four bars give 35 * 4 + 100
    // = 240, plus the borders and a footer of 45. The client area is updated after sizing and
    // centring, since the children are placed from it.
    SetSize(float(WIDTH), float(BAR_HEIGHT * n + FIXED_HEIGHT) + BorderTop + BorderBottom + float(FOOTER));
    PlaceCentral();
    UpdateClientArea();
    for (int i = 0; i < n; ++i)
    {
        GUI_PledgeEffect* bar = Bars[size_t(i)];
        AddChild(bar);
        // The first bar starts 80 pixels down, exactly where the description's box ends, and each
        // further bar starts 35 lower.
        bar->SetPosition(float(ClientArea.left + SIDE), float(ClientArea.top + BARS_TOP + BAR_HEIGHT * i),
                         float(ClientArea.right - SIDE), float(ClientArea.top + BARS_TOP + BAR_HEIGHT * (i + 1)));
        bar->Colour = GUI_PledgeEffect::GAIN;
        bar->SetLook(0);
        bar->Resize();
    }
    SetRawTitle(target ? target->GUIName : pledge->Target);
    PDescription = AddNewChild<GUI_TextContainer>();
    PDescription->Initialise(GTranslation::GetString(DESCRIPTION_KEY),
                             RECT{ClientArea.left + SIDE, ClientArea.top, ClientArea.right - SIDE,
                                  ClientArea.top + DESCRIPTION_HEIGHT});
    SetModal(true);
    RemainingText =
        SIM_Format("%s %d", GTranslation::GetString("ELECT_PLEDGE_TURNS_REMAINING").c_str(), pledge->Turns);
    if (target)
        CurrentText = SIM_Format("%s %d%%", GTranslation::GetString("ELECT_PLEDGE_CURRENT").c_str(),
                                 int(target->Value * 100.0f));
    else
        CurrentText = GTranslation::GetString("ELECT_PLEDGE_CURRENT") + " ?";
    TargetText = target ? SIM_Format("%s %d%%", GTranslation::GetString("ELECT_PLEDGE_TARGET").c_str(),
                                     int(pledge->TargVal * 100.0f))
                        : GTranslation::GetString("ELECT_PLEDGE_TARGET") + " ?";
}

GUI_Elect_PledgeMade::~GUI_Elect_PledgeMade()
{
    LeaveTheWindow();
}

void GUI_Elect_PledgeMade::Create(SIM_ManifestoPledge* pledge)
{
    Replace(pledge);
}

void GUI_Elect_PledgeMade::Draw()
{
    GUI_Dialog::Draw();
    DrawChildren();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    // The current and promised values share a line, the second starting at the dialog's middle;
    // the turns left stand 20 pixels below.
    text.AddQueueString(CurrentText, float(ClientArea.left + SIDE), float(ClientArea.bottom - FIRST_LINE),
                        game.ColorBlack, 0, LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(TargetText, float((Rect.left + Rect.right) / 2), float(ClientArea.bottom - FIRST_LINE),
                        game.ColorBlack, 0, LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(RemainingText, float(ClientArea.left + SIDE), float(ClientArea.bottom - SECOND_LINE),
                        game.ColorBlack, 0, LibTextEngine::ALIGN_LEFT);
    // The lines above are only queued; this flush paints them after the children.
    text.ProcessTextQueue(-1);
}
