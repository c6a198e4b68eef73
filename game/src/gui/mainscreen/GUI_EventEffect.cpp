/*
 * Shows one effect as a filled strip with an optional icon, a name and a value. The constructor
 * settles what depends on the target and the value: text, colour, icon and tooltip. Initialise
 * settles what depends on the row's place and width, so it has to run again after each move. A
 * click destroys the row along with its dialog before the neuron's details open.
 */
#include "GUI_EventEffect.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GUI_ChangeSense.h"
#include "GUI_Event.h"
#include "GUI_Game.h"
#include "GUI_InputManager.h"
#include "GUI_Tooltip.h"
#include "GUI_Transition.h"
#include "LibTextEngine.h"
#include "SIM_Neuron.h"
#include "SIM_Simulation.h"

#include <cstdio>

GUI_EventEffect::GUI_EventEffect(float value, const std::string& target) : Value(value)
{
    PTarget = SIM_GetSimulation().GetNeuronByName(target);
    GAssert(PTarget != nullptr, __FILE__, __LINE__, "%s", "PTarget");
    FullName = Name = PTarget ? PTarget->GUIName : target;
    ValueText = FormatValue(value);
    // The colour follows what the change means for the target, not its sign: -0.05 on Congestion
    // is green and +0.05 is red.
    ValueColour = GUI_ChangeSense::Pick(GUI_ChangeSense::Of(PTarget, value), GOOD, BAD, NEUTRAL);
    const char* icon = IconFor(PTarget);
    BHasIcon = icon[0] != 0;
    if (BHasIcon)
    {
        Icon.SetTexture(icon);
        Icon.width = Icon.height = ICON_SIZE;
        Icon.SetUV(0.0f, 0.0f, ICON_UV, ICON_UV);
        Icon.SetVertexColor(0, 0, 0, 255);
    }
    PTooltip = new GUI_Tooltip(FullName.c_str(), TOOLTIP_DELAY);
    PTooltip->BAutoPosition = 1;
}

GUI_EventEffect::~GUI_EventEffect()
{
    delete PTooltip;
}

std::string GUI_EventEffect::FormatValue(float value)
{
    // The sign is chosen before rounding, so 0.001 reads "+0.00".
    const char* format = value > 0 ? "+%.2f" : "%.2f";
    // The first call only measures. 123456.75 needs 10 characters, and the second call writes them
    // plus the terminator, which lands in the string's own closing null.
    const int length = std::snprintf(nullptr, 0, format, double(value));
    std::string text(size_t(length > 0 ? length : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, format, double(value));
    return text;
}

// The result is never null, so the caller can test its first character. The two ideology globals
// are matched by name, whatever their kind.
const char* GUI_EventEffect::IconFor(const SIM_Neuron* target)
{
    if (!target)
        return "";
    if (target->Type == NEURON_GROUP_FREQUENCY || target->Name == "_global_socialism" ||
        target->Name == "_global_liberalism")
        return "effect_icon_membership.dds";
    if (target->Type == NEURON_GROUP_INCOME)
        return "effect_icon_income.dds";
    return "";
}

void GUI_EventEffect::Resize()
{
    Initialise();
    GUI_WindowBase::Resize();
}

void GUI_EventEffect::Initialise()
{
    if (BHasIcon)
        Icon.PlaceLocal(float(Rect.left + ICON_X), float(Rect.top + Rect.bottom) / 2.0f);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    // A name longer than the row holds ends in "..."; its tooltip has it whole.
    const LibTextEngine& text = GetTextEngine();
    // The value ends 10 pixels from the right edge (150 - 140). A row 500 wide with a value 40
    // wide leaves the name 500 - 30 - 10 - 8 - 40 = 412.
    const int room = Width - NAME_X - (VALUE_RIGHT - VALUE_WIDTH) - NAME_GAP - text.GetStringLength(ValueText);
    // Cropped from FullName rather than from Name, so a row made wider gets its letters back.
    Name = text.GetCroppedToDots(room, FullName);
}

// Sets no font and flushes no text: the dialog's Draw selects the font beforehand and processes
// the queue afterwards.
void GUI_EventEffect::Draw()
{
    GEngine::GetEngine()->FillRect(&Rect, FILL);
    if (BHasIcon)
        Icon.Draw();
    LibTextEngine& text = GetTextEngine();
    const float top = float(Rect.top + Rect.bottom) / 2 - TEXT_RAISE;
    text.AddQueueString(Name, float(Rect.left + NAME_X), top, GetGame().ColorBlack, 0,
                        LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(ValueText, float(Rect.right - VALUE_RIGHT), top, ValueColour, float(VALUE_WIDTH),
                        LibTextEngine::ALIGN_RIGHT);
    PTooltip->Draw();
}

void GUI_EventEffect::ProcessInput()
{
    if (BVisible && MouseInside() && !GUI_GetInput().BMouseCaptured)
    {
        SetCursorClickable();
        PTooltip->Ping(false);
    }
    GUI_WindowBase::ProcessInput();
}

bool GUI_EventEffect::CheckClick(float, float)
{
    if (!MouseInside())
        return false;
    GUI_Transition& transition = GUI_GetTransition();
    transition.InitiateTransition();
    // Copied to locals because no member may be read once Close has deleted the row.
    SIM_Neuron* target = PTarget;
    const float value = Value;
    // Deletes this row with the dialog.
    GUI_Event::Close();
    transition.BHoldTransition = true;
    // The sign of the value matters for the ideology globals: above zero ShowDetails opens the
    // Socialist or Liberal group, otherwise the Capitalist or Conservatives one.
    GUI_GetGame().ShowDetails(target, value);
    transition.BHoldTransition = false;
    return true;
}
