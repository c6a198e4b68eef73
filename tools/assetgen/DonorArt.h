#pragma once
// The campaign pack's donor portraits and the fundraising chart's backdrop. A donor is an
// invented head and shoulders before a soft disc, drawn from ellipses and curves only; the
// index picks the skin, hair, clothes and backdrop from small tables so that no two of one
// gender look alike. The backdrop is a quiet row of coin stacks rising to the right, drawn
// faintly behind the chart's lines.

#include <string>
#include <vector>

class DonorArt
{
  public:
    static constexpr int PORTRAIT_SIZE = 128;
    static constexpr int PORTRAITS = 8; // of each gender
    static constexpr int BACKDROP_W = 512, BACKDROP_H = 256;

    // A PNG of PORTRAIT_SIZE square.
    static std::string Portrait(bool female, int index);
    // The pack-relative file of a portrait: "mods/campaigncraft/data/bitmaps/donors/male/don_m_0.png".
    static std::string PortraitPath(bool female, int index);
    // RGB bytes of BACKDROP_W x BACKDROP_H.
    static std::vector<uint8_t> Backdrop();
};
