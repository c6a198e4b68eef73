/*
 * Turns a mission's text file into plain fields, then applies and presents them. Load fills the
 * fields section by section and judges the name last, so a refused mission is still filled in.
 * ApplyPolicies needs StartingPolicies from an earlier Load and changes the policies held by the
 * shared policy manager, not the mission. GetGUIAmount uses nothing of the mission but Currency.
 */
#include "SIM_Mission.h"

#include "GDebugEngine.h"
#include "GFile.h"
#include "GUI_PolicySliderConfig.h"
#include "IniLoader.h"
#include "PlatformUtils.h"
#include "SIM_DataPath.h"
#include "SIM_Format.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "TextHelpers.h"

#include <cmath>

namespace
{
// A text of 300 characters keeps its first 255; one of exactly 255 comes back whole.
std::string Cut(const std::string& text)
{
    return text.size() > SIM_Mission::MAX_STAT_LENGTH ? text.substr(0, SIM_Mission::MAX_STAT_LENGTH) : text;
}
} // namespace

bool SIM_Mission::Load(const std::string& path)
{
    File = path;
    // Both lists are appended to below, so without clearing them a second Load would keep the
    // entries of the first. The other fields are simply overwritten.
    StartingPolicies.clear();
    Stats.clear();

    IniLoader config;
    config.LoadSection("config", path);
    Currency = config.GetValue("currency");
    Name = config.GetValue("name");
    Description = config.GetValue("description");
    GUIName = config.GetValue("guiname");
    DetailsImage = config.GetValue("details_image");
    Flag = config.GetValue("flag");
    JobTitle = config.GetValue("jobtitle");
    Population = config.GetValueF("population", 0);
    EconomicCycleStart = config.GetValueF("economic_cycle_start", 0);
    MinGDP = config.GetValueF("min_gdp", 0);
    MaxGDP = config.GetValueF("max_gdp", 0);
    WealthMod = config.GetValueF("wealth_mod", 0);
    StartingDebt = config.GetValueF("starting_debt", 0);
    Apathy = config.GetValueF("apathy", 0);
    MinIncome = config.GetValueI("min_income");
    MaxIncome = config.GetValueI("max_income");
    TermLength = config.GetValueI("term_length");
    TermLimit = config.GetValueI("max_terms");
    GUID = config.GetValueI("GUID");

    // The raw value is kept because an empty NamesFile alone cannot tell a missing key from a
    // refused one. Only a refusal is reported, and it does not change what Load returns.
    const std::string names = config.GetValue("names_file");
    NamesFile = ResolveNamesFile(path, names);
    if (!names.empty() && NamesFile.empty())
        GError(SIM_Format("Refused names file %s of mission %s: it must be relative, without \"..\", inside "
                          "the data folder or the mod that supplied the mission",
                          names.c_str(), path.c_str())
                   .c_str(),
               __FILE__, __LINE__);

    // One loader reads both sections in turn, so the policies are copied out before "stats" is
    // loaded.
    IniLoader section;
    section.LoadSection("policies", path);
    for (const IniLoader::KeyValue& entry : section.GetEntries())
        StartingPolicies.emplace_back(entry.Key, TextToFloat(entry.Value, path + " [policies] " + entry.Key));
    section.LoadSection("stats", path);
    for (const IniLoader::KeyValue& entry : section.GetEntries())
        Stats.emplace_back(Cut(entry.Key), Cut(entry.Value));

    if (!IsSafeName(Name))
    {
        // Its name would break the statistics, achievements and compass files, or read back as
        // another name, so the mission is not offered at all.
        GError(SIM_Format("Mission %s has the name [%s], which cannot be stored in the user's records "
                          "(empty, '=', ',', a line end, a leading '[' or '/', blanks at either end or "
                          "longer than %d characters); the mission is not listed",
                          path.c_str(), Name.c_str(), static_cast<int>(MAX_NAME_LENGTH))
                   .c_str(),
               __FILE__, __LINE__);
        return false;
    }
    return true;
}

std::string SIM_Mission::ResolveNamesFile(const std::string& missionFile, const std::string& value)
{
    if (value.empty())
        return std::string();
    // A mission inside an archive names its file from the archive's top.
    size_t length = 0;
    // Up to at + length the path is the archive's own, which becomes the root for the value.
    // Something must follow it, or the mission file does not lie inside an archive.
    const size_t at = GFindArchiveExtension(missionFile, length);
    if (at != std::string::npos && at + length < missionFile.size())
    {
        const std::string inArchive = SIM_ResolveDataFile(value, missionFile.substr(0, at + length));
        // A value that is refused or absent in the archive is not an error yet: it falls through
        // to the data folder.
        if (!inArchive.empty() && GFile::FileExists(inArchive))
            return inArchive;
    }
    // Unlike the archive's candidate, this one is not checked for existence here. An empty result
    // is what Load reports as refused.
    return SIM_ResolveDataFile(value, std::string());
}

// Works in list order, and a policy that cannot be applied is skipped without stopping the rest.
void SIM_Mission::ApplyPolicies()
{
    for (const auto& [name, value] : StartingPolicies)
    {
        SIM_Policy* policy = SIM_GetPolicyManager().GetPolicy(name);
        if (!policy)
        {
            GError(SIM_Format("Unable to find policy: %s", name.c_str()).c_str(), __FILE__, __LINE__);
            continue;
        }
        // A barred policy is passed over silently, while an unknown name above is an error.
        if (!policy->IsAllowed())
            continue;
        // With five notches 0.55 becomes 0.5; without a slider configuration the value is used as
        // written.
        const float slider = policy->PSliderConfig ? policy->PSliderConfig->GetNotchSnap(value) : value;
        policy->SetSlider(slider);
        // Comes after SetSlider so that the value follows the new position rather than the old
        // one.
        policy->CalculateValue();
        policy->ForceImplemented(1);
    }
}

std::string SIM_Mission::GetGUIAmount(float amount) const
{
    // Must precede the arithmetic: NaN fails every comparison below and would reach the text as it
    // is.
    if (!std::isfinite(amount))
    {
        GetDebug().Error("%s", "A money amount that is not a finite number is shown as 0");
        amount = 0;
    }
    const char* unit = "Mn";
    // The test is strict and on the magnitude: 1000 stays in millions, while -2500 becomes -2.50
    // Bn.
    if (std::fabs(amount) > 1000)
    {
        amount /= 1000;
        unit = "Bn";
    }
    // With two decimals the last six characters are three whole digits, the point and the
    // decimals. "1500.00" has seven, so the comma goes in at 7 - 6 = 1 and gives "1,500.00".
    std::string number = SIM_Format("%.2f", static_cast<double>(amount));
    // One separator at most: before the thousands of the whole part.
    if (amount >= 1000 && number.size() > 6)
        number.insert(number.size() - 6, 1, ',');
    return SIM_Format("%s%s %s", Currency.c_str(), number.c_str(), unit);
}

bool SIM_Mission::IsSafeName(const std::string& name)
{
    // The empty test stands first because front() and back() below are undefined on an empty
    // string. A name of 200 characters passes, one of 201 does not.
    if (name.empty() || name.size() > MAX_NAME_LENGTH || name[0] == '[' || name[0] == '/')
        return false;
    if (IsWhiteSpace(name.front()) || IsWhiteSpace(name.back()))
        return false;
    return name.find_first_of("=,\r\n") == std::string::npos;
}
