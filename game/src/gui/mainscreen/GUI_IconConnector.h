#pragma once
// The lines of one icon's links: the links of its neuron whose other end has an icon and is
// active. They fade in while the icon is hovered. Every connector registers itself with the
// connection manager, which rebuilds all of them when the icons or the active flags change.

#include <vector>

class GUI_IconBase;
class GUI_NeuralEffect;
class SIM_NeuralEffect;

class GUI_IconConnector
{
  public:
    explicit GUI_IconConnector(GUI_IconBase* icon);
    // Unregisters and deletes the lines.
    virtual ~GUI_IconConnector();
    GUI_IconConnector(const GUI_IconConnector&) = delete;
    GUI_IconConnector& operator=(const GUI_IconConnector&) = delete;

    // Deletes the lines, then builds one for each output to an active target with an icon
    // (not for a voter group) and for each input from an active, shown host with an icon.
    void CreateTargets();
    // A line for the link when both its ends have icons.
    void AddTarget(SIM_NeuralEffect* link);
    void Release();
    void Draw();
    // After a few frames of rest: the lines highlight their icons and fade in.
    void Highlight();
    void UnHighlight() { BHighlight = false; }

    GUI_IconBase* PIcon = nullptr;          // the owner
    std::vector<GUI_NeuralEffect*> Effects; // owned
    bool BHighlight = false;

    // Frames of rest before the lines show.
    static constexpr int REST_FRAMES = 5;
};
