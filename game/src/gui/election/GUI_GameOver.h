#pragma once
// The end of a game lost to an attack: a modal panel over the country's flag with the attack's
// title and text, its protagonist's picture standing half out of the left edge, the attack's
// sound and the failure tune, and one button back to the main menu that ends the game.
//
// Opened only by the "GameOver" script command, usually on the worker during a turn, under the
// render lock; a second one replaces the first. While it is open no report and no election
// opens, and the game screen ignores Escape.

#include "CTexturedSprite.h"
#include "GUI_PicturePanel.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_ButtonText;
class SIM_Attack;

class GUI_GameOver : public GUI_WindowBase, public GUI_SingleWindow<GUI_GameOver>
{
  public:
    // Copies what it shows; keeps no reference to the attack.
    explicit GUI_GameOver(SIM_Attack* attack);
    ~GUI_GameOver() override;

    // Replaces an open window. The caller holds the render lock.
    static void Create(SIM_Attack* attack);
    // The button: to the main menu, and the game ends.
    static void Close(unsigned long);

    void Draw() override;
    void Resize() override;
    // The wrap width of the text: beside a picture, the part of the window clear of it.
    int TextWidth() const;
    bool IsDialog() override { return true; }

    GUI_ButtonText* POK = nullptr; // one of the own buttons
    CTexturedSprite Picture;
    bool BPicture = false; // the attack names a protagonist picture
    GUI_WindowBackground Background;
    std::string Title;
    std::string Text;
    bool BFirstDraw = true;
    std::string Sound;

    // Layout, in pixels, beyond the report panel's own (GUI_PicturePanel): the width the text is
    // wrapped at without a picture.
    static constexpr int MEASURE_WIDTH = 446;
    // Our protagonist pictures are opaque scenes, so beside one the title and the text start
    // clear of its inner half rather than over it.
    static constexpr int BESIDE_PICTURE_LEFT = GUI_PicturePanel::PICTURE_WIDTH / 2 + 16, BESIDE_PICTURE_RIGHT = 20;
    static constexpr const char* OK_KEY = "KILLED_OK";
    static constexpr const char* OK_TOOLTIP_KEY = "KILLED_OK_TT";
};
