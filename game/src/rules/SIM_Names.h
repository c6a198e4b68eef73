#pragma once
// The male forenames, female forenames and surnames of the current mission, from which people
// in the game are named: voters, ministers, donors and the persons of dilemma texts. Draws use
// the game's C-style generator (GRand), seeded at each new game, not the random streams.
//
// The names file has three sections, "maleforenames", "femaleforenames" and "surnames"; every
// line of a section is one name (the key of the line), without trailing blanks.

#include <string>
#include <vector>

class SIM_Names
{
  public:
    // Loads the current mission's names file.
    void Initialise();
    void LoadNames(const std::string& file);
    // One section into one list; a list still empty afterwards gets four stand-in names, so
    // that no list is ever empty once loaded.
    void LoadNameList(const std::string& file, const char* section, std::vector<std::string>* list);

    // A random index into the list; 0 while the list is empty.
    int GetMaleNameIndex() const;
    int GetFemaleNameIndex() const;
    int GetSurnameIndex() const;
    // The entry at the index, or the first entry when the index is out of range; "" while the
    // list is empty.
    std::string GetMaleName(int index) const;
    std::string GetFemaleName(int index) const;
    std::string GetSurname(int index) const;
    // An entry drawn at random; "" while the list is empty.
    std::string GetRandomMaleName() const;
    std::string GetRandomFemaleName() const;
    // "Forename Surname": the surname is drawn first, then a forename of the gender.
    std::string GetRandomFullName(bool female) const;

    std::vector<std::string> MaleForenames;
    std::vector<std::string> FemaleForenames;
    std::vector<std::string> Surnames;
};

SIM_Names& SIM_GetNames();
