#pragma once
// Chooses the picture of a new donor among the pack's donor portraits, "don_m_%d.png" and
// "don_f_%d.png" numbered from 0 without gaps in "data/bitmaps/donors/male" and ".../female" of
// the first enabled campaign pack folder that has any. Only the files are counted; the names
// are made from the counts, so they are always plain names the screens find in the pack's
// own picture folders. The donor screens draw the pictures.

#include <cstdint>
#include <string>

class GUI_DonorPortraits
{
  public:
    // Counts the portraits.
    GUI_DonorPortraits();

    // Counts the male and female portraits of the first pack folder that has either.
    void CountPortraits();
    // A portrait of the gender not used by a donor in office, starting at a random one; ""
    // when there is none or every one is in use.
    std::string GetNewDonorPortrait(int32_t gender) const;

    int MaleCount = 0;
    int FemaleCount = 0;
    // An enabled campaign pack folder was found, whether or not its pictures are there.
    bool BPackEnabled = false;
};

// Made on first use, when the counts are taken; a game's start takes them again.
GUI_DonorPortraits& GUI_GetDonorPortraits();
