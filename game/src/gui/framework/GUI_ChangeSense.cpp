/*
 * Rates a change as good, bad or neutral by first judging a rise of the neuron and then flipping
 * that for a fall.
 */
#include "GUI_ChangeSense.h"

#include "SIM_Neuron.h"
#include "SIM_SimValue.h"
#include "SIM_Situation.h"

GUI_ChangeSense::JUDGEMENT GUI_ChangeSense::OfRise(const SIM_Neuron* changed)
{
    // By class, not by kind number: the simulation's globals carry the value kind too.
    if (const auto* value = dynamic_cast<const SIM_SimValue*>(changed))
        return value->Direction == SIM_SimValue::HIGH_GOOD  ? GOOD
               : value->Direction == SIM_SimValue::HIGH_BAD ? BAD
                                                            : NEUTRAL;
    if (const auto* situation = dynamic_cast<const SIM_Situation*>(changed))
        return situation->BGood ? GOOD : BAD;
    // A null pointer fails both casts and ends here too.
    return GOOD;
}

GUI_ChangeSense::JUDGEMENT GUI_ChangeSense::Of(const SIM_Neuron* changed, float change)
{
    if (change == 0)
        return NEUTRAL;
    const JUDGEMENT rise = OfRise(changed);
    // The values -1, 0 and 1 make negation swap good and bad: a fall where high is bad gives
    // -(-1), GOOD.
    return change > 0 ? rise : JUDGEMENT(-rise);
}
