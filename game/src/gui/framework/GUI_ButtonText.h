#pragma once
// A text button on the shared button frame; its label is a translation.

#include "GUI_ButtonBase.h"
#include "GUI_WindowBackground.h"

#include <cstdint>
#include <string>

class GUI_ButtonText : public GUI_ButtonBase
{
  public:
    GUI_ButtonText(const std::string& key, void (*callback)(unsigned long), unsigned long userData);

    void Draw() override;
    // Does what the base does.
    void Process() override;

    // The label as shown; FullText, the one cropping starts from, stays.
    void SetText(const std::string& key);
    void SetRawText(const std::string& text) { Text = text; }
    // Crops the label to the button's width, always starting again from FullText.
    void CropTextToDots();
    void UpdateColors();
    void DrawText();
    // The width a label may take inside the frame.
    int LabelRoom() const { return Width - 2 * LABEL_PADDING; }
    // The width at which the whole label fits at its full size.
    int WidthForLabel() const;
    void DrawBG();

    std::string Text;
    std::string FullText;
    std::string LabelKey; // the translation key of the label, as given
    GUI_WindowBackground Background;
    uint32_t TextColor = 0xFF3D3D3D;
    bool BSelected = false;

    // Label placement: the font, the offset of the baseline from the vertical centre and the
    // frame's border.
    static constexpr int LABEL_FONT = 2;
    static constexpr int LABEL_RAISE = 13;
    static constexpr int LABEL_PADDING = 6;
    static constexpr float FRAME_BORDER = 8.0f;
    static constexpr uint32_t DISABLED_TEXT = 0x80808080;
    static constexpr uint32_t HOVER_TEXT = 0xFFFFFFFF;
};
