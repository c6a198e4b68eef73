#pragma once
// Draws the shared interface pictures: frames, buttons, bars, scroll bar pieces, check box,
// markers, the atlas of icons and the transition mask. Every picture is sized so
// that the texture coordinates and cell grids that the widgets use land on its parts.

#include "Canvas.h"

#include <string>
#include <vector>

class InterfaceArt
{
  public:
    struct Picture
    {
        std::string Name; // file name in the bitmap folder
        Canvas Image;
        bool MipMaps; // written with a full mip chain (pictures drawn smaller or blurred)
    };

    // Every DDS picture, in a fixed order.
    static std::vector<Picture> DrawTextures();

    static Canvas WindowBackground();
    static Canvas StripHighlight();
    static Canvas TextButton();
    static Canvas LabelPanel(int r, int g, int b);
    static Canvas Atlas();
    static Canvas CircularWipe();
    static Canvas ScrollTrack();
    static Canvas ScrollThumb();
    static Canvas ScrollArrow(bool highlighted);
    static Canvas CheckSquare();
    static Canvas CheckTick();
    static Canvas LargeProgressBar(bool fill);
    static Canvas EffectBar(bool fill);
    static Canvas IconBase();
    static Canvas EventIcon();
};
