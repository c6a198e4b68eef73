#pragma once
// The two voter groups a person of the game (a minister, a party donor) sympathises with,
// drawn when the person is made so that each leans to one side of both political axes and to
// one income band, and so that groups that go together are more often chosen together.

#include <string>
#include <vector>

class SIM_VoterType;

class SIM_SympathyBase
{
  public:
    // A candidate group while choosing.
    struct SIM_Sympathy
    {
        SIM_VoterType* PVoterType = nullptr;
        float Weight = 0;
    };

    // Both groups null.
    SIM_SympathyBase() = default;

    // Pointer equality with either group.
    bool Sympathises(const SIM_VoterType* group) const;
    // Chooses both groups from the voter manager's groups, drawing on the simulation stream:
    // one random candidate per group whose membership is not computed, then the three axis
    // candidates of three further draws.
    void PickSympathies();
    // The candidates of the economic axis, the social axis and the income band for the draws
    // a, b and c. A named group the data lacks gives no candidate: it could never be chosen.
    static std::vector<SIM_Sympathy> AxisCandidates(float a, float b, float c);
    // Applies the adjusters of the strong candidates, then takes the heaviest candidate's
    // group as the first and the heaviest of the other groups as the second.
    void ChooseFrom(std::vector<SIM_Sympathy> candidates);

    SIM_VoterType* PSympathyGroup1 = nullptr; // the strongest; not owned
    SIM_VoterType* PSympathyGroup2 = nullptr; // never the same as the first; not owned

  private:
    // The group of the heaviest candidate (earliest on a tie, never at a weight of 0 or less),
    // passing over the excluded group; null when none qualifies.
    static SIM_VoterType* Heaviest(const std::vector<SIM_Sympathy>& candidates,
                                   const SIM_VoterType* excluded);
};
