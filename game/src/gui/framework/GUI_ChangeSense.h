#pragma once
// How the screens judge a change of a neuron, so that every screen colours it alike: green for
// a change that is good for the neuron changed, red for a bad one, neutral where neither. A
// simulated value says which way is good (a rise of crime is bad news); a situation is good or
// bad as a whole; for everything else (voter groups, perceptions, policies...) a rise is good.

class SIM_Neuron;

class GUI_ChangeSense
{
  public:
    enum JUDGEMENT
    {
        BAD = -1,
        NEUTRAL = 0,
        GOOD = 1,
    };

    // What a rise of the neuron is; a null neuron is judged as one where a rise is good.
    static JUDGEMENT OfRise(const SIM_Neuron* changed);
    // What a change by that amount is; no change is neutral.
    static JUDGEMENT Of(const SIM_Neuron* changed, float change);

    // The look of a judgement: one of three colours, textures or the like.
    template <class T> static const T& Pick(JUDGEMENT judgement, const T& good, const T& bad, const T& neutral)
    {
        return judgement == GOOD ? good : judgement == BAD ? bad : neutral;
    }
};
