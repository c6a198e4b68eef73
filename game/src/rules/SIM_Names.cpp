/*
 * Fills three name lists from one file, one section per list, and serves lookups and random draws
 * from them. RandomIndex and Entry hold the handling of empty lists and bad indexes, so the public
 * getters only choose a list. Loading has to come first, since the lists start empty.
 */
#include "SIM_Names.h"

#include "GDebugEngine.h"
#include "GRand.h"
#include "IniLoader.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "TextHelpers.h"

namespace
{
int RandomIndex(const std::vector<std::string>& list)
{
    // Returning early avoids a remainder by zero and leaves the generator where it was, so later
    // draws don't shift.
    if (list.empty())
        return 0;
    return GRand() % static_cast<int>(list.size());
}

std::string Entry(const std::vector<std::string>& list, int index)
{
    if (list.empty())
        return std::string();
    // The cast turns a negative index into a huge one (-1 becomes 4294967295), so one comparison
    // rejects both ends.
    if (static_cast<unsigned>(index) < list.size())
        return list[static_cast<size_t>(index)];
    return list.front();
}
} // namespace

void SIM_Names::Initialise()
{
    SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    LoadNames(mission ? mission->NamesFile : std::string());
}

void SIM_Names::LoadNames(const std::string& file)
{
    LoadNameList(file, "maleforenames", &MaleForenames);
    LoadNameList(file, "femaleforenames", &FemaleForenames);
    LoadNameList(file, "surnames", &Surnames);
}

void SIM_Names::LoadNameList(const std::string& file, const char* section, std::vector<std::string>* list)
{
    list->clear();
    IniLoader loader;
    if (!file.empty())
        loader.LoadSection(section, file);
    // A saved game refuses a person's name that could not have been typed, so every name drawn
    // must be one: "Forename Surname" of two parts, each at most half a typed name.
    constexpr size_t LONGEST_PART = (TYPED_NAME_MAX_LENGTH - 1) / 2;
    for (const IniLoader::KeyValue& entry : loader.GetEntries())
    {
        const std::string name = TrimEnd(entry.Key);
        std::string fault = TextFault(name, GTextRule::TypedName, true);
        // The length is tested only on text that passed, so the first fault found is the one
        // logged; size() counts bytes.
        if (fault.empty() && name.size() > LONGEST_PART)
            fault = FormatText("is longer than %zu characters", LONGEST_PART);
        if (fault.empty())
            list->push_back(name);
        else
            GetDebug().Error("The name [%s] of [%s] in %s %s; it is left out", name.substr(0, 64).c_str(), section,
                             file.c_str(), fault.c_str());
    }
    if (list->empty())
        *list = {"None", "Missing", "Lost", "Default"};
}

int SIM_Names::GetMaleNameIndex() const
{
    return RandomIndex(MaleForenames);
}

int SIM_Names::GetFemaleNameIndex() const
{
    return RandomIndex(FemaleForenames);
}

int SIM_Names::GetSurnameIndex() const
{
    return RandomIndex(Surnames);
}

std::string SIM_Names::GetMaleName(int index) const
{
    return Entry(MaleForenames, index);
}

std::string SIM_Names::GetFemaleName(int index) const
{
    return Entry(FemaleForenames, index);
}

std::string SIM_Names::GetSurname(int index) const
{
    return Entry(Surnames, index);
}

std::string SIM_Names::GetRandomMaleName() const
{
    return Entry(MaleForenames, RandomIndex(MaleForenames));
}

std::string SIM_Names::GetRandomFemaleName() const
{
    return Entry(FemaleForenames, RandomIndex(FemaleForenames));
}

std::string SIM_Names::GetRandomFullName(bool female) const
{
    // Drawn in a statement of its own because C++ doesn't fix the order in which the operands of +
    // are evaluated; a single expression could swap the two draws.
    const std::string surname = Entry(Surnames, RandomIndex(Surnames));
    const std::string forename = female ? GetRandomFemaleName() : GetRandomMaleName();
    return forename + " " + surname;
}

SIM_Names& SIM_GetNames()
{
    static SIM_Names instance;
    return instance;
}
