#pragma once
// A voter group's complacency: a group content for a while takes the government for granted.
// It grows while the group is happy, up to a ceiling that rises with every election won, and
// shrinks while the group is unhappy; its one link takes its value off the group's happiness.
// It is not one of the neurons the passes calculate: its group moves it once a turn.

#include "SIM_Neuron.h"

class SIM_VoterType;

class SIM_Complacency : public SIM_Neuron
{
  public:
    // Names it, activates it and links it to the group.
    void Initialise(SIM_VoterType* group);
    // The ceiling of complacency in the current term.
    static float GetMaxComplacency();
    // One turn's growth or reduction, pushed into the link to the group.
    void NextTurn();

    SIM_VoterType* PType = nullptr; // not owned
};
