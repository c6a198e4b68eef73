/*
 * Fills in a donor's random traits and works out how happy the donor is. Initialise draws the
 * traits in order: the name and portrait need the gender, and the happiness needs the sympathy
 * groups. Happiness can then be recalculated without changing anything else.
 */
#include "SIM_Donor.h"

#include "GDebugEngine.h"
#include "GRandom.h"
#include "GUI_DonorPortraits.h"
#include "SIM_Names.h"
#include "SIM_SimulationConfig.h"
#include "SIM_VoterType.h"

#include <algorithm>
#include <cmath>

void SIM_Donor::Initialise()
{
    Generosity = GRandom::TrueRandReal(0.5f, 1);
    PickSympathies();
    Gender = GRandom::IsChance(0.75f) ? GENDER_MALE : GENDER_FEMALE;
    Name = SIM_GetNames().GetRandomFullName(Gender == GENDER_FEMALE);
    ChoosePortrait();
    CalculateHappiness();
}

void SIM_Donor::ChoosePortrait()
{
    Portrait = GUI_GetDonorPortraits().GetNewDonorPortrait(Gender);
}

void SIM_Donor::CalculateHappiness()
{
    const float s = SIM_GetSimConfig().Get("ELECT_DONOR_SYMPATHY_INPUT");
    const float a = PSympathyGroup1 ? PSympathyGroup1->Value : 0;
    const float b = PSympathyGroup2 ? PSympathyGroup2->Value : 0;
    const float happiness = 0.5f * (1 + s * (a + b));
    // The finite test comes first because std::clamp would let NaN through. With s = 1, a = 0.4
    // and b = -0.2 the result is 0.6.
    Happiness = std::isfinite(happiness) ? std::clamp(happiness, 0.0f, 1.0f) : 0;
}
