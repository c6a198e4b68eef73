#pragma once
// Cynicism: voter groups distrust a government that turns a policy back and forth (a
// flip-flop), that sweetens a policy just before an election or hurts them with one just after.
// Each such act leaves a fading grudge on the group's cynicism neuron. No state of its own.

class SIM_NeuralEffect;
class SIM_Policy;
class SIM_VoterType;

class SIM_Cynicism
{
  public:
    virtual ~SIM_Cynicism() = default;

    // After a change of a policy's setting: an opposite change within the flip-flop window is
    // a flip-flop.
    void CheckPolicyChange(SIM_Policy* policy, bool raised);
    // After a policy was introduced (it is in force) or cancelled (it is not).
    void CheckPolicyActivation(SIM_Policy* policy);
    // A cynicism grudge on every voter group the policy links into, the statistic, and with
    // the campaign content its script and the trust perception.
    void ApplyFlipFlop(SIM_Policy* policy);
    // A fading grudge of that amount on the group's cynicism neuron.
    void ApplyEffect(SIM_VoterType* group, float amount);
    // Election-time cynicism for one link into a voter group.
    void ApplyCynicism(SIM_NeuralEffect* link);
    bool JustBeforeAnElection() const;
    bool JustAfterAnElection() const;
};

SIM_Cynicism& SIM_GetCynicism();
