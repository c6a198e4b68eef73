#pragma once
// The dialog of an event that happened during the turn: its picture, title and description
// (with the credit rating filled in), its sound while open, and a row for each lasting effect
// it left, naming the neuron and the size; a row's click closes the dialog and opens that
// neuron's details. Modal; at most one is open.

#include "CTexturedSprite.h"
#include "GUI_Dialog.h"
#include "GUI_SingleWindow.h"

#include <string>
#include <vector>

class GUI_EventEffect;
class SIM_Event;

class GUI_Event : public GUI_Dialog, public GUI_SingleWindow<GUI_Event>
{
  public:
    explicit GUI_Event(SIM_Event* event);
    // Stops the event's sound.
    ~GUI_Event() override;

    // Replaces an open dialog.
    static void Create(SIM_Event* event);

    // A row for every "CreateGrudge" of the event's script aimed at another neuron.
    void Populate();
    void ArrangeIcons();
    void Draw() override;
    void Resize() override;

    // The text with every "<CREDITRATING>" replaced, in one pass.
    static std::string FillCreditRating(const std::string& text, const std::string& rating);

    std::vector<GUI_EventEffect*> Effects; // children
    SIM_Event* PEvent = nullptr;           // not owned
    CTexturedSprite Picture;
    std::string Description;
    int SoundSource = -1;
    float EffectsTop = 0;

    // Wide enough for an effect row to show the longest voter-group neuron's name whole
    // ("Low Earners (drawn to the group)") beside its value.
    static constexpr int WIDTH = 750, PICTURE_SIZE = 200, PICTURE_INSET = 10, PICTURE_GAP = 10;
    // A row's pitch; each row is two pixels less, and its text's ink needs 25.
    static constexpr int ROW_HEIGHT = 30, DESCRIPTION_ROOM = 30, PICTURE_ROOM = 55, EFFECTS_GAP = 35;
    static constexpr int TEXT_GAP = 10, TEXT_TOP = 20, WRAP_ROOM = 20;
};
