#pragma once
// A titled, scrolling column of cause-and-effect strips for one neuron: every link that feeds
// it (its inputs) or every link that leaves it (its outputs). The owner makes it a child,
// calls Initialise once, then gives it its rectangle and calls Resize; the list lays its strips
// out again at its next draw.

#include "GUI_ScrollList.h"

#include <string>
#include <vector>

class GUI_EffectStrip;
class SIM_NeuralEffect;
class SIM_Neuron;

class GUI_EffectsList : public GUI_ScrollList
{
  public:
    enum EFFECT_TYPE
    {
        TYPE_INPUTS = 0,
        TYPE_OUTPUTS = 1,
    };

    // The neuron may be null: the list then stays empty until SetNeuron.
    explicit GUI_EffectsList(SIM_Neuron* neuron);
    // Deletes every strip, laid out or not; the scroll bar goes with the children.
    ~GUI_EffectsList() override;

    void Initialise(const std::string& title, EFFECT_TYPE type);
    void SetNeuron(SIM_Neuron* neuron);
    void SetTitle(const std::string& title) { Title = title; }
    // For strips made by later fills.
    void SetInvert(bool invert) { BInvert = invert; }
    // Builds the strips again from the neuron's links; a null neuron changes nothing.
    void Populate();
    // Lays out the strips from the scroll position down to the bottom edge.
    void RefreshList();
    void UpdateMouseover();
    // The width that shows every name whole beside a bar of the given width.
    int WidthFor(int bar) const;
    // Whether Populate lists the link.
    bool EffectVisible(SIM_NeuralEffect* link) const;

    void Draw() override;
    void Resize() override;

    std::vector<GUI_EffectStrip*> Strips;        // owned, in the neuron's link order
    std::vector<GUI_EffectStrip*> VisibleStrips; // the laid-out ones; not owning
    SIM_Neuron* PNeuron;
    int Type = TYPE_INPUTS;
    std::string Title;
    bool BInvert = false;
    // The strip the mouse last entered, as its place in Strips (-1 for none). A place, not a
    // pointer: a fill may free the strip while the number stays harmless.
    int LastMouseover = -1;
    // The bar keeps at least this width when the label column grows for a long name; an owner
    // short of room may lower it to keep the names whole.
    int LeastBar;

    // While set, every list also shows hidden neurons and links without effect.
    static inline bool BShowHidden = false;

    static constexpr int STRIP_TOP = 30, STRIP_HEIGHT = 32, STRIP_LEFT = 10, STRIP_RIGHT = 40;
    static constexpr int SCROLL_RIGHT = 35, SCROLL_INSET = 5;
    // The title's line starts this far above the list, where its letters' ink begins: the title
    // fills the band above the first strip and stays inside the list.
    static constexpr int TITLE_RISE = 3;
};
