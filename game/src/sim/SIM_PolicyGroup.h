#pragma once
// A department of government: the policies in force, the visible simulated values and the
// situations in force shown in one sector of the main screen's icon web, and one minister's
// post. A policy counts through its department for its money, its implementation speed and
// the strength of its effects.

#include <cstdint>
#include <string>
#include <vector>

class SIM_Minister;
class SIM_Policy;
class SIM_SimValue;
class SIM_Situation;

class SIM_PolicyGroup
{
  public:
    SIM_PolicyGroup() = default;
    virtual ~SIM_PolicyGroup() = default;
    SIM_PolicyGroup(const SIM_PolicyGroup&) = delete;
    SIM_PolicyGroup& operator=(const SIM_PolicyGroup&) = delete;

    // Stores the fields, looks up the display name and the minister's title, and vacates the
    // post.
    void Initialise(const std::string& name, float startAngle, float endAngle, const std::string& texture,
                    int width, int height);
    // Null vacates the post.
    void SetMinister(SIM_Minister* minister) { PMinister = minister; }
    SIM_Minister* GetMinister() const { return PMinister; }

    // A policy is listed once however often it is added.
    void AddPolicy(SIM_Policy* policy);
    void AddSimValue(SIM_SimValue* value);
    void AddSituation(SIM_Situation* situation);
    // Each removes every entry of its argument.
    void RemovePolicy(SIM_Policy* policy);
    void RemoveSimValue(SIM_SimValue* value);
    void RemoveSituation(SIM_Situation* situation);

    std::vector<SIM_Situation*> Situations; // in force
    std::vector<SIM_Policy*> Policies;      // in force, in order of introduction
    std::vector<SIM_SimValue*> SimValues;   // visible ones, in file order
    std::string Name;
    std::string GUIName;      // translation of "POLICY_NAME_" + name
    std::string CabinetTitle; // translation of "GUI_CABINET_" + name
    std::string Texture;      // the sector's picture
    float StartAngle = 0;     // degrees clockwise from straight up
    float EndAngle = 0;
    SIM_Minister* PMinister = nullptr; // not owned; null when the post is vacant
    int32_t TextureWidth = 0;
    int32_t TextureHeight = 0;
};
