#pragma once
// A player's three policy actions between turns, carried out by the model's own decisions
// (SIM_PolicyActions) as the government screens call them: introduce, move the slider, cancel.
// The model checks that the policy allows it and that the political capital pays for it; false,
// with nothing changed, otherwise.

class SIM_NeuralEffect;
class SIM_Policy;

class GovernmentActions
{
  public:
    // The policy's slider snapped to its notches, as the slider would leave it.
    static float Snap(const SIM_Policy* policy, float value);
    // One notch up (+1) or down (-1) from the current slider; the slider itself at either end.
    static float Step(const SIM_Policy* policy, int direction);

    // Introduced with the slider at that value (the introduction window's choice).
    static bool Introduce(SIM_Policy* policy, float slider);
    // The slider moved to that value (snapped); false when it would not move.
    static bool Move(SIM_Policy* policy, float slider);
    static bool Cancel(SIM_Policy* policy);

    // The full effect of one of the policy's links with the policy in force (on) with its slider
    // at x, or out of force; the voters' own estimate of a policy judges it so.
    static float EffectAt(SIM_NeuralEffect* link, SIM_Policy* policy, bool on, float x);
};
