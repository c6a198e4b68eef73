#pragma once
// A donor to the player's party: a named person with two sympathy groups among the voters, who
// gives a share of the base donation every turn and is as happy as those groups are.

#include "SIM_SympathyBase.h"

#include <cstdint>
#include <string>

// Stored in saved games as numbers, so the values are fixed.
enum GENDER : int32_t
{
    GENDER_MALE = 0,
    GENDER_FEMALE = 1,
};

class SIM_Donor : public SIM_SympathyBase
{
  public:
    // Draws a new donor: generosity, sympathies, gender, name, portrait, happiness.
    void Initialise();
    // A free portrait of the donor's gender; "" when every one is in use.
    void ChoosePortrait();
    // 0.5 x (1 + s x (a + b)) within 0..1, from the values a and b of the two groups.
    void CalculateHappiness();
    void NextTurn() { CalculateHappiness(); }

    std::string Name;
    std::string Portrait; // a plain file name of the pack's donor pictures, or ""
    float Generosity = 0; // 0.5..1
    float Happiness = 0;  // 0..1
    int32_t Gender = GENDER_MALE;
};
