#pragma once
// The player's three decisions about a policy: introducing it, changing its setting and
// cancelling it. Each is one function of the model with every step the decision takes (the
// capital check, the charge, the change-log entry, the flip-flop test and its award, and the
// cynicism), called
// alike by the policy windows, the content tests' players and any headless player; a caller
// asks, confirms and shows, and repeats none of these steps.

class SIM_Policy;

class SIM_PolicyActions
{
  public:
    // The achievement "flipflops" comes with the flip-flop after this many.
    static constexpr int FLIPFLOP_ACHIEVEMENT_AFTER = 12;

    // The capital a change of the setting from `from` to `to` costs: the policy's lower cost for
    // a lower setting, its raise cost for a higher one, nothing for the same.
    static int ChangeCost(const SIM_Policy* policy, float from, float to);

    // Introduces a policy not in force: in force at the setting 0.5, the introduction cost spent,
    // the introduction logged and tested for a flip-flop against a recent cancellation. The
    // player then chooses its setting, taken with TakeInitialSetting. False, with nothing done,
    // for a policy already in force, one the current mission forbids (SIM_Policy::IsAllowed) or
    // one whose cost the capital does not pay.
    static bool Introduce(SIM_Policy* policy);
    // Whether Introduce would take the policy: not in force, allowed by the mission and paid for
    // by the capital.
    static bool CanIntroduce(const SIM_Policy* policy);
    // The setting chosen for a policy introduced a moment ago takes effect at once, free of any
    // further cost: the cynicism of its links into the voter groups, then the setting reached at
    // once and its money recorded as the newest quarter's.
    static void TakeInitialSetting(SIM_Policy* policy);
    // A confirmed change of the setting from `from` (where it stood before the player moved it)
    // to `to`. False when the capital does not pay its cost: the setting goes back to `from` and
    // nothing is charged or logged. Otherwise the setting is `to`; its direction is judged
    // against the setting recorded at the end of the last turn (the newest history entry of the
    // policy's input neuron), since the policy's value lags behind: above it is a raise, below it
    // a lower, each with the cynicism, the flip-flop test and its change-log entry, and the same
    // setting records nothing. The cost is charged in every case.
    static bool ChangeSetting(SIM_Policy* policy, float from, float to);
    // Cancels a policy in force: out of force, its cancel cost spent (by SIM_Policy::Cancel), the
    // cynicism, the flip-flop test against a recent introduction and the change-log entry. False,
    // with nothing done, for a policy not in force, one that cannot be cancelled or one whose
    // cost the capital does not pay.
    static bool Cancel(SIM_Policy* policy);
    // Whether Cancel would take the policy: in force, cancellable and paid for by the capital.
    static bool CanCancel(const SIM_Policy* policy);

  private:
    // Every committed decision ends here: past FLIPFLOP_ACHIEVEMENT_AFTER flip-flops (a lifetime
    // statistic) the achievement "flipflops" is unlocked, when it exists and is still locked.
    static void AwardFlipFlops();
};
