#pragma once
// One manifesto promise: raise or cut a policy or a simulated value by a share of its value.
// Offered one turn before an election, made by the player, and judged when the term that
// follows ends: a kept promise runs the campaign's pledge-met script, a broken one turns the
// groups that wanted the change against the government.
//
// While a pledge is made its target points at it (for the value and policy screens); the
// pledge takes that pointer away when it is deleted, so no target ever points at a freed one.

#include <cstdint>
#include <string>

class SIM_NeuralEffect;
class SIM_Neuron;

// Stored in saved games as numbers, so the values are fixed.
enum PLEDGETYPE : int32_t
{
    PLEDGE_DONOTLOWER = 0, // never offered; always met
    PLEDGE_DONOTRAISE = 1, // never offered; always met
    PLEDGE_CUT = 2,        // amount negative
    PLEDGE_RAISE = 3,      // amount positive
    PLEDGE_NONE = 4,       // a pledge not yet given a kind; always met
};

class SIM_ManifestoPledge
{
  public:
    enum STATUS : int32_t
    {
        PLEDGE_MADE = 0,
        PLEDGE_OFFERED = 1,
        PLEDGE_JUDGED = 2,
    };

    SIM_ManifestoPledge() = default;
    // Clears the pointer of any policy or simulated value that still points at this pledge.
    virtual ~SIM_ManifestoPledge();
    SIM_ManifestoPledge(const SIM_ManifestoPledge&) = delete;
    SIM_ManifestoPledge& operator=(const SIM_ManifestoPledge&) = delete;

    // The player makes this offered pledge: it moves from the offers to the current pledges
    // and capital is spent. False, with nothing changed or spent, when the target is missing,
    // the pledge is not one of the manager's offers, or the manager refuses one more pledge
    // (SIM_ManifestoManager::CanMakePledge: the four of a campaign made, or too little capital).
    bool MakePledge();
    // The grudges of a pledge being made: every group the target affects likes or dislikes
    // the promised change.
    void ApplyPledgeEffects();
    // What making the pledge promises through one link of its target, changing nothing: the
    // effect at the link's desired input moved by the pledge's amount (within 0..1) less the
    // effect now. The pledge's grudges and the screen that shows them both take it.
    float PromisedChange(const SIM_NeuralEffect& link) const;
    // Counts down a made pledge; false once it has been judged and must be deleted.
    bool NextTurn();
    // Judges the pledge and applies the consequences.
    void Evaluate();
    // Whether the target's value satisfies the promise now. False when the target is missing.
    bool PledgeMet() const;

    // The target neuron; null (reported) when none has the name.
    SIM_Neuron* FindTarget() const;

    std::string Target;         // name of the policy or simulated value
    int32_t Type = PLEDGE_NONE; // PLEDGETYPE
    float Amount = 0;           // +0.5, +0.25, -0.25 or -0.5
    int32_t Turns = 0;          // turns left until judged
    float Impact = 0;           // ranking key; not saved
    float Initial = 0;          // the target's value when made
    float TargVal = 0;          // the value to reach (raise) or get down to (cut)
    int32_t Status = PLEDGE_OFFERED;

  private:
    // Points a policy or simulated value at this pledge.
    void LinkTarget(SIM_Neuron* target);
    // Every policy and simulated value that points at this pledge points at nothing.
    void Unlink();
};
