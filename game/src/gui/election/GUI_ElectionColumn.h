#pragma once
// One column of the count's graph: a tinted bar that grows up from the column's bottom edge,
// the votes written above the bar and the column's caption below it.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

#include <string>

class GUI_ElectionColumn : public GUI_WindowBase
{
  public:
    GUI_ElectionColumn(const std::string& caption, const char* texture, LibColor tint);

    void Initialise() {}
    void Draw() override;
    void Resize() override;

    std::string Caption;
    std::string NumberText;
    CTexturedSprite Bar;
    float BarHeight = 0; // pixels; set by the graph every frame
    // Where the votes were last written (empty before the first draw): the figures falling into
    // the column pass behind it, so that the number stays readable.
    RECT NumberBox{0, 0, 0, 0};

    static constexpr float BAR_SHARE = 0.75f; // of the column's width
    static constexpr float NUMBER_RAISE = 30; // the number's top above the bar's top
    static constexpr float CAPTION_DROP = 10; // the caption's top below the bar's bottom
    static constexpr float TEXT_BOX = 400;    // both texts centred in a box this wide,
    static constexpr int TEXT_GAP = 6;        // and no wider than the column less this
    static constexpr unsigned TEXT_COLOUR = 0xFF000000;
};
