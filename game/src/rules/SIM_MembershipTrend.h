#pragma once
// The parties and the pressure groups show which way their membership went since last turn.

#include <cstdint>

// Sets the owner's Trend from this turn's member count against last turn's, in the owner's own
// TREND values, and keeps the count for next turn.
template <class Owner> void SIM_FollowMembership(Owner& owner, uint32_t count)
{
    if (count < owner.MembersLastTurn)
        owner.Trend = Owner::TREND_FELL;
    else if (count > owner.MembersLastTurn)
        owner.Trend = Owner::TREND_ROSE;
    else
        owner.Trend = Owner::TREND_UNCHANGED;
    owner.MembersLastTurn = count;
}
