#pragma once
// One line a speech may use: it praises a voter group and, when that group has a declared
// opposite, offends the opposite. Strengths are whole numbers 1 to 3.

class SIM_VoterType;

struct SIM_Soundbyte
{
    SIM_VoterType* PTarget = nullptr;   // the group praised; not owned
    SIM_VoterType* POpposite = nullptr; // the group offended, or null; not owned
    float PositiveStrength = 0;
    float NegativeStrength = 0; // meaningless without an opposite
};
