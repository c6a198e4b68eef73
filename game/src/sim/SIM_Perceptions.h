#pragma once
// How the public sees the government: three perception neurons, and their sum, scaled by a
// tuning constant, as one total impact that every voter adds to its approval.

class SIM_Perception;

class SIM_Perceptions
{
  public:
    enum PERCEPTIONS
    {
        PERCEPTION_TRUSTWORTHY = 0,
        PERCEPTION_STRONG = 1,
        PERCEPTION_COMPASSIONATE = 2,
        NUM_PERCEPTIONS = 3,
    };

    virtual ~SIM_Perceptions() = default;

    // Creates the three perceptions and adds them to the model.
    void Initialise();
    // Takes them off the model and deletes them.
    void Release();
    void CalculateImpact();
    void NextTurn() { CalculateImpact(); }
    void PostLoad() { CalculateImpact(); }
    // Null when out of range or released.
    SIM_Perception* GetPerception(int index) const;

    SIM_Perception* Perceptions[NUM_PERCEPTIONS] = {}; // owned
    float TotalImpact = 0;                             // -1..1
};

SIM_Perceptions& SIM_GetPerceptions();
