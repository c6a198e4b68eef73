#pragma once
// One of a voter's two links from each voter group: from the group into the voter, whose Scale
// is the voter's raw weight in the group, and from the group's income neuron into the voter's
// income neuron. Both are made with the formula "0+(x*1.0)", no delay and no inertia, from a
// host that is not a policy, and a game has two for every voter and group (some eighty
// thousand): they are kept in the voter's tables, not taken from the link pool, and calculated
// here exactly as SIM_NeuralEffect calculates such a link, operation for operation.
//
// The fields are SIM_NeuralEffect's; the host's active flag is passed in by the caller.

#include <algorithm>
#include <cmath>

class SIM_VoterLink
{
  public:
    // The stored form of the formula, as a link that split it holds it.
    static constexpr const char* FUNCTION = "0+x*1.0";

    // The steps SIM_Simulation takes on every link: the turn's step, the effect recalculated,
    // the input set to the desired input (SetOutputThrottle, as a load does).
    enum STEP
    {
        STEP_NEXT_TURN,
        STEP_CALCULATE,
        STEP_INPUT_TO_DESIRED,
    };

    // Each returns null, or what was not a finite number ("the input", "the formula's value",
    // "the effect") and became 0, for the caller to report.
    const char* CalculateCurrentEffect(bool hostActive);
    const char* NextTurn(bool hostActive);
    const char* SetOutputThrottle(float x, bool hostActive);
    const char* Step(STEP step, bool hostActive)
    {
        switch (step)
        {
        case STEP_NEXT_TURN:
            return NextTurn(hostActive);
        case STEP_CALCULATE:
            return CalculateCurrentEffect(hostActive);
        default:
            return SetOutputThrottle(DesiredOutputThrottle, hostActive);
        }
    }
    // The formula's value for the current input; 0, and false in finite, when it is not a
    // finite number.
    float CalcEffectFunction(bool& finite) const;
    float GetEffect() const { return Effect; }

    float Scale = 0;
    float OutputThrottle = 1;
    float DesiredOutputThrottle = 1;
    float Effect = 0;
};

inline float SIM_VoterLink::CalcEffectFunction(bool& finite) const
{
    // A op0 ((B op1 C)) with A = 0, B = x, C = 1.0, op0 '+', op1 '*'.
    const float t = OutputThrottle * 1.0f;
    const float result = 0.0f + t;
    if (!std::isfinite(t) || !std::isfinite(result))
    {
        finite = false;
        return 0;
    }
    return result;
}

inline const char* SIM_VoterLink::CalculateCurrentEffect(bool hostActive)
{
    const char* problem = nullptr;
    Effect = 0;
    if (hostActive)
    {
        // Without a delay the input arrives at once.
        OutputThrottle = DesiredOutputThrottle;
        bool finite = true;
        const float value = CalcEffectFunction(finite);
        if (!finite)
            problem = "the formula's value";
        Effect = value * Scale;
    }
    // A host that is not a policy scales the effect by 1, which changes no bit of it.
    if (!std::isfinite(Effect))
    {
        if (!problem)
            problem = "the effect";
        Effect = 0;
    }
    Effect = std::clamp(Effect, -1.0f, 1.0f);
    return problem;
}

inline const char* SIM_VoterLink::NextTurn(bool hostActive)
{
    OutputThrottle = DesiredOutputThrottle;
    // No inertia: nothing is recorded.
    return CalculateCurrentEffect(hostActive);
}

inline const char* SIM_VoterLink::SetOutputThrottle(float x, bool hostActive)
{
    const char* problem = nullptr;
    if (!std::isfinite(x))
    {
        problem = "the input";
        x = 0;
    }
    OutputThrottle = x;
    const char* later = CalculateCurrentEffect(hostActive);
    return problem ? problem : later;
}
