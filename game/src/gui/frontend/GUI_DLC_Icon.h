#pragma once
// One content pack on the main menu's bar: its icon on a frame, and a tooltip at the pointer
// saying whether the pack is installed or on sale. A click on a pack that is not installed
// opens its store page; the icon never takes the click.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"
#include "SIM_DLCPackage.h"

class GUI_Tooltip;

class GUI_DLC_Icon : public GUI_WindowBase
{
  public:
    explicit GUI_DLC_Icon(const SIM_DLCPackage& package);
    ~GUI_DLC_Icon() override;

    void Initialise();
    // Opens the store page of a pack that is not installed; always false.
    bool CheckClick(float x, float y) override;
    void Draw() override;
    void Resize() override;
    void ProcessInput() override;

    CTexturedSprite Picture;
    CTexturedSprite Frame;
    GUI_Tooltip* PTooltip = nullptr; // owned
    SIM_DLCPackage Package;

    // Fixed English, as the pack names in the list are.
    static constexpr const char* INSTALLED_SUFFIX = " (installed)";
    static constexpr const char* ON_SALE_SUFFIX = " (on sale now)";
    static constexpr const char* FRAME_TEXTURE = "window_background.dds";
    static constexpr int TOOLTIP_DELAY = 30;
    static constexpr float PICTURE_SHARE = 0.75f;
};
