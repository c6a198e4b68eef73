#pragma once
// What the policy window's tests share: the policies of a new game they work on, the window
// opened and shut from outside a frame, and the pointer and keys held down as a player holds
// them.

#include "GUI_PolicyDetails.h"
#include "GUI_PolicySlider.h"
#include "GUI_PolicySliderConfig.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <SDL.h>

#include <functional>

namespace uitest
{
// The first policy of the game that passes the test, in the manager's order; null when none.
inline SIM_Policy* FindPolicy(const std::function<bool(SIM_Policy*)>& test)
{
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
        if (test(policy))
            return policy;
    return nullptr;
}

// A policy in force with a notched slider of at least three notches and a cost for every
// action, at its middle notch, which is also the setting recorded at the end of the last turn.
inline SIM_Policy* NotchedPolicy()
{
    SIM_Policy* policy = FindPolicy(
        [](SIM_Policy* p)
        {
            return p->BActive && p->CanBeCancelled() && p->PSliderConfig &&
                   p->PSliderConfig->NotchCount >= 3 && p->PSliderConfig->NotchCount % 2 == 1 &&
                   p->RaiseCost > 0 && p->LowerCost > 0 && p->CancelCost > 0;
        });
    if (policy)
    {
        policy->SetSlider(0.5f);
        policy->PPlayerInputNeuron->History[0] = 0.5f;
    }
    return policy;
}

// One notch of the policy's slider.
inline float Notch(const SIM_Policy* policy)
{
    return 1.0f / float(policy->PSliderConfig->NotchCount - 1);
}

inline GUI_PolicyDetails* OpenPolicyWindow(UIHarness& ui, SIM_Policy* policy, bool newPolicy = false,
                                           UIHarness::Frames frames = UIHarness::Frames::NotDrawn)
{
    {
        RenderLocked lock;
        GUI_PolicyDetails::Create(policy, newPolicy);
    }
    ui.StepFrames(2, frames);
    return GUI_PolicyDetails::PTheWindow;
}

inline void DiscardPolicyWindow(UIHarness& ui, UIHarness::Frames frames = UIHarness::Frames::NotDrawn)
{
    {
        RenderLocked lock;
        GUI_PolicyDetails::Discard();
    }
    ui.StepFrames(1, frames);
}

// The left button pressed or released there, then one pass.
inline void LeftButton(UIHarness& ui, bool down, int x, int y)
{
    UIHarness::PushButton(x, y, down);
    ui.StepFrames(1);
}

// The slider's knob grabbed and dragged to the setting's place on the bar, then let go.
inline void DragKnobTo(UIHarness& ui, float setting)
{
    GUI_PolicySlider* slider = GUI_PolicyDetails::PTheWindow->PSlider;
    const int x = int(slider->Knob.GetCenterX()), y = int(slider->Knob.GetCenterY());
    ui.MoveMouse(x, y);
    LeftButton(ui, true, x, y);
    const int to = int(slider->SettingX(setting));
    ui.MoveMouse(to, y);
    LeftButton(ui, false, to, y);
}

// Held down in SDL's live keyboard state, which the slider reads, or let go.
inline void HoldKey(SDL_Scancode key, bool held)
{
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    if (state && int(key) < count)
        const_cast<Uint8*>(state)[key] = held ? 1 : 0;
}
} // namespace uitest
