/*
 * Paints a pledge box from texts and a fill colour that are worked out beforehand. The constructor
 * reads the pledge and its target once into strings, Initialise picks the fill and places the
 * picture, and Draw only uses those results. A later change in the target's value or the turns
 * therefore does not show in an existing box.
 */
#include "GUI_PledgeDetails.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_Percent.h"
#include "LibTextEngine.h"
#include "SIM_ElectionManager.h"
#include "SIM_ManifestoPledge.h"
#include "SIM_Neuron.h"

// The pledge must not be null, as its target is looked up here. When no neuron has the target's
// name, all three values read "?".
GUI_PledgeDetails::GUI_PledgeDetails(SIM_ManifestoPledge* pledge) : PPledge(pledge)
{
    Picture.SetTexture(ATLAS);
    Picture.width = Picture.height = float(PICTURE_SIZE);
    Picture.SetUV(ATLAS_ROWS, ATLAS_COLUMNS, PICTURE_CELL);
    CurrentLabel = GTranslation::GetString("ELECT_PLEDGE_CURRENT");
    TargetLabel = GTranslation::GetString("ELECT_PLEDGE_TARGET");
    TurnsLabel = GTranslation::GetString("ELECT_POLICY_TURNS");
    Title = GTranslation::GetString("ELECT_PLEDGE_TITLE");
    const SIM_Neuron* target = SIM_Neuron::GetNeuronFromName(pledge->Target);
    GAssert(target != nullptr, __FILE__, __LINE__, "%s", "ptarg");
    CurrentValue = target ? GUI_Percent(target->Value) : "?";
    TargetValue = target ? GUI_Percent(pledge->TargVal) : "?";
    TurnsValue = target ? std::to_string(pledge->Turns) : "?";
}

GUI_PledgeDetails::~GUI_PledgeDetails() = default;

void GUI_PledgeDetails::Initialise()
{
    LibColor fill = RUNNING;
    // The pledge is judged as soon as its turns are down to one term, that length included. With a
    // term of 20, 21 turns stay white while 20 give the met or missed colour.
    if (PPledge->Turns <= SIM_GetElections().TermLength)
        fill = PPledge->PledgeMet() ? MET : MISSED;
    Fill[0] = fill.r;
    Fill[1] = fill.g;
    Fill[2] = fill.b;
    Fill[3] = fill.a;
    Resize();
}

void GUI_PledgeDetails::Resize()
{
    // Horizontally the middle of the box, vertically 40 + 32 = 72 pixels below its top.
    Picture.PlaceLocal(float(Rect.left + Rect.right) / 2, float(Rect.top + PICTURE_TOP + PICTURE_SIZE / 2));
    GUI_WindowBase::Resize();
}

void GUI_PledgeDetails::Draw()
{
    GEngine* engine = GEngine::GetEngine();
    engine->SetTexture(nullptr);
    engine->FillRect(&Rect, LibColor(Fill[0], Fill[1], Fill[2], Fill[3]).Packed());
    Picture.Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddQueueString(Title, float(Rect.left), float(Rect.top + TITLE_TOP), game.ColorBlack, float(Width),
                        LibTextEngine::ALIGN_CENTER);
    const std::string* rows[ROWS][2] = {
        {&CurrentLabel, &CurrentValue}, {&TargetLabel, &TargetValue}, {&TurnsLabel, &TurnsValue}};
    for (int i = 0; i < ROWS; ++i)
    {
        // Rows start right under the picture, at 104, 124 and 144 pixels from the top.
        const float y = float(Rect.top + PICTURE_TOP + PICTURE_SIZE + ROW_STEP * i);
        // The box is narrow beside a slider: a label that would run into its value shrinks.
        const int room = Width - LABEL_LEFT - VALUE_RIGHT - text.GetStringLength(*rows[i][1]) - VALUE_GAP;
        // In a box 200 wide with a value 40 wide, the label gets 200 - 10 - 10 - 40 - 6 = 134
        // pixels.
        text.AddQueueStringFitted(*rows[i][0], float(Rect.left + LABEL_LEFT), y, game.ColorBlack, 0,
                                  LibTextEngine::ALIGN_LEFT, float(room));
        // Right-aligned to the same inset that the label's room was reckoned from, so the two keep
        // their gap.
        text.AddQueueString(*rows[i][1], float(Rect.left), y, game.ColorBlack, float(Width - VALUE_RIGHT),
                            LibTextEngine::ALIGN_RIGHT);
    }
    text.ProcessTextQueue(-1);
}
