#pragma once
// The male forenames, female forenames and surnames of the current mission, from which people
// in the game are named. Draws use the game's C-style generator, not the random streams.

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

    std::vector<std::string> MaleForenames;
    std::vector<std::string> FemaleForenames;
    std::vector<std::string> Surnames;
};

SIM_Names& SIM_GetNames();
