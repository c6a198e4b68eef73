#include "SIM_Names.h"

#include "GRand.h"
#include "IniLoader.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "TextHelpers.h"

namespace
{
int RandomIndex(const std::vector<std::string>& list)
{
    if (list.empty())
        return 0;
    return GRand() % static_cast<int>(list.size());
}

std::string Entry(const std::vector<std::string>& list, int index)
{
    if (list.empty())
        return std::string();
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
    for (const IniLoader::KeyValue& entry : loader.GetEntries())
        list->push_back(TrimEnd(entry.Key));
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
    const std::string surname = Entry(Surnames, RandomIndex(Surnames));
    const std::string forename = female ? GetRandomFemaleName() : GetRandomMaleName();
    return forename + " " + surname;
}

SIM_Names& SIM_GetNames()
{
    static SIM_Names instance;
    return instance;
}
