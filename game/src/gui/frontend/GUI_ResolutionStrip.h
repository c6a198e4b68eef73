#pragma once
// One display mode in the resolution picker: its name on a frame, bright while it is the
// choice or under the pointer. A click makes it the choice.

#include "GEngine.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

class GUI_ResolutionStrip : public GUI_WindowBase
{
  public:
    explicit GUI_ResolutionStrip(const GEngine::VideoMode& mode);

    // Inside: the picker's choice and the heavy click; a click inside is always taken.
    bool CheckClick(float x, float y) override;
    void Draw() override;
    void ProcessInput() override;

    GEngine::VideoMode Mode;
    GUI_WindowBackground Background;

    static constexpr float BORDER = 8;
    static constexpr int TEXT_LEFT = 20;
    // The frame's tint: white while chosen or under the pointer, grey otherwise.
    static inline const LibColor BRIGHT{255, 255, 255, 255}, DIM{150, 150, 150, 255};
};
