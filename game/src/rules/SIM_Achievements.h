#pragma once
// The achievements of "data/simulation/achievements.csv" (the game's own data only), read once
// per run of the program, and the names of the unlocked ones, kept in "achievements.ini" in
// the user folder so that they stay unlocked across games and runs. Checked at the end of
// every turn and after every won election.

#include <string>
#include <vector>

class SIM_Achievement;

class SIM_Achievements
{
  public:
    static constexpr const char* FileName = "data/simulation/achievements.csv";

    virtual ~SIM_Achievements();

    // Reads the achievements and the unlocked names; nothing once they have been read.
    void Initialise();
    // Reads them again, with the user folder's unlocked names (another folder's, or the same
    // folder's as it stands now), in place of those held.
    void Reload();
    void Check();
    // Rewrites "achievements.ini" with every unlocked name; false, reported, when it could
    // not be written.
    bool Save();
    SIM_Achievement* GetByName(const std::string& name) const;
    // Unlocked share; 0 without achievements.
    float GetTotalProgress() const;
    // A policy's quarterly income (or cost) against the budget's income (or expenditure) of
    // turnsAgo turns ago; 0 unless the policy exists, is active and turnsAgo is below 20; 1
    // when the budget's figure is not above 0.
    float RelativeMoney(const std::string& policy, bool income, int turnsAgo) const;
    // The result of a built-in test ("*" and a word); false for any other word.
    bool CheckMet(const std::string& test) const;
    void Release();

    // "<user folder>/achievements.ini"; "" while no user folder is set.
    static std::string FilePath();

    std::vector<SIM_Achievement*> All; // owned, in file order
    bool BLoaded = false;
};

SIM_Achievements& SIM_GetAchievements();
