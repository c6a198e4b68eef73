#pragma once
// One override file: gives an existing link a new formula and inertia, deletes it ("DELETE"),
// or creates it. A host named "_dilemma_<dilemma>_<option>" instead appends a grudge to that
// dilemma option's script.

#include <cstdint>
#include <string>

class SIM_Dilemma;

class SIM_Override
{
  public:
    // Reads section "override" of the file.
    void Load(const std::string& file);
    void Apply();
    // Appends a "CreateGrudge" command to option n (from 0) of the dilemma.
    void AddDilemmaGrudge(SIM_Dilemma* dilemma, int option);

    // True for the only values a dilemma grudge takes: a number, or two numbers separated by
    // a comma (the grudge's value and decay).
    static bool IsGrudgeEquation(const std::string& equation);

    std::string HostName;
    std::string Equation;
    std::string TargetName;
    int32_t Inertia = 0;
};
