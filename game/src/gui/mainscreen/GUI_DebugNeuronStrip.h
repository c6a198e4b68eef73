#pragma once
// One row of the debug panel's neuron list: a neuron's name and its value when the list was
// built (a name too long for the row ends in dots). A click shows every input of the neuron in
// the list's effects list, hidden ones and those without effect included.

#include "GUI_WindowBase.h"

#include <string>

class SIM_Neuron;

class GUI_DebugNeuronStrip : public GUI_WindowBase
{
  public:
    explicit GUI_DebugNeuronStrip(SIM_Neuron* neuron);

    bool CheckClick(float x, float y) override;
    void Draw() override;

    SIM_Neuron* PNeuron; // not owned
    std::string NameLabel = "Name:";
    std::string ValueLabel = "Value:";
    std::string ValueText;

    static constexpr unsigned FILL = 0x40000000;
    // Two lines of the 24-pixel font, each one's letters clear of the other's and of the row's
    // edges: the first starts a pixel above the inner rectangle, where its ink begins.
    static constexpr int INSET = 2, LABEL_X = 10, TEXT_X = 100, TOP = -1, LINE = 25;
};
