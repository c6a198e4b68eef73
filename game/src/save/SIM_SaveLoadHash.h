#pragma once
// One entry of a saved game's name table: a voter group's name and the number it is written as
// in the voters' and ministers' sections of the same file.

#include <cstdint>
#include <string>

struct SaveLoadHash
{
    std::string Name;
    int32_t Number = 0;
};
