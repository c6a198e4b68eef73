#pragma once
// The ministers' faces and the budget's chart pictures. A face is composed by the game from up
// to eleven layers (hair behind the head, jacket, skin, shirt, tie, face, eye whites, eyes,
// hair, glasses, earrings), each a 256 x 256 picture in white and greys that the game tints
// with the minister's colours, so every layer here is drawn for a common head: the eyes, ears
// and crown sit at the same places in every face, and each suit, hairstyle, pair of glasses
// and pair of earrings fits every face of its gender. Every face is invented.

#include "Canvas.h"

#include <string>
#include <vector>

class PortraitArt
{
  public:
    enum Kind
    {
        HAIR_BEHIND,
        JACKET,
        SKIN,
        SHIRT,
        TIE,
        FACE,
        WHITES,
        EYES,
        HAIR,
        GLASSES,
        EARRINGS,
    };

    struct Layer
    {
        std::string Path; // relative to the data folder
        bool Female = false;
        Kind Type = FACE;
        int Variant = 1;
    };

    static constexpr int SIZE = 256;

    // Every layer picture the portrait descriptions can name: each kind of each gender in every
    // variant that "data/minister_colors.ini" counts, in the folders the game lists.
    static std::vector<Layer> Layers();
    static Canvas Draw(const Layer& layer);

    // "minister_unknown.jpg": an empty post (RGB, SIZE x SIZE).
    static std::vector<uint8_t> EmptyPost();
    // "money_pie.dds": the shading laid over the budget's pie segments, a disc filling 512 x 512.
    static Canvas MoneyPie();
    // "chartkey.dds": the frame drawn around a colour swatch of a chart's key (64 x 64, drawn at
    // 22 around a 20-pixel swatch and at 36 around a 32-pixel one).
    static Canvas ChartKey();
    // The tutorial's advisor, 128 x 128: an invented figure in a grey suit before a pale blue
    // disc, drawn from circles and curves only.
    static Canvas Advisor();
    static constexpr int ADVISOR_SIZE = 128;
};
