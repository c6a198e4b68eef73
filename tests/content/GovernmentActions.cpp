#include "GovernmentActions.h"

#include "GUI_PolicySliderConfig.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Policy.h"
#include "SIM_PolicyActions.h"

#include <algorithm>
#include <cmath>

namespace
{
// A slider without notches moves a fifth of its range at a time.
constexpr float FREE_STEP = 0.2f;
} // namespace

float GovernmentActions::Snap(const SIM_Policy* policy, float value)
{
    value = std::clamp(value, 0.0f, 1.0f);
    return policy->PSliderConfig ? policy->PSliderConfig->GetNotchSnap(value) : value;
}

float GovernmentActions::Step(const SIM_Policy* policy, int direction)
{
    const int notches = policy->PSliderConfig ? policy->PSliderConfig->NotchCount : 0;
    const float step = notches >= 2 ? 1.0f / static_cast<float>(notches - 1) : FREE_STEP;
    return Snap(policy, policy->GetSlider() + static_cast<float>(direction) * step);
}

bool GovernmentActions::Introduce(SIM_Policy* policy, float slider)
{
    // In force already: nothing to choose (the model would refuse it too, with a log line).
    if (policy->BActive || !SIM_PolicyActions::Introduce(policy))
        return false;
    // The introduction window's slider, taken at once when the window closes.
    policy->SetSlider(Snap(policy, slider));
    SIM_PolicyActions::TakeInitialSetting(policy);
    return true;
}

bool GovernmentActions::Move(SIM_Policy* policy, float slider)
{
    slider = Snap(policy, slider);
    const float current = policy->GetSlider();
    if (!policy->BActive || std::fabs(slider - current) < 1e-4f)
        return false;
    // The policy window's slider moves the setting, then closing confirms the change.
    policy->SetSlider(slider);
    return SIM_PolicyActions::ChangeSetting(policy, current, slider);
}

bool GovernmentActions::Cancel(SIM_Policy* policy)
{
    return SIM_PolicyActions::Cancel(policy);
}

float GovernmentActions::EffectAt(SIM_NeuralEffect* link, SIM_Policy* policy, bool on, float x)
{
    if (!on)
        return 0;
    if (policy->BActive)
        return link->EffectForInput(x);
    // Put in force for the prediction alone, the link recalculated after.
    policy->BActive = true;
    const float effect = link->EffectForInput(x);
    policy->BActive = false;
    link->CalculateCurrentEffect();
    return effect;
}
