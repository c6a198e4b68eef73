#pragma once
// One past government on the political compass: where it stood when it won an election.

#include <string>

class SIM_CompassEntry
{
  public:
    float Socialism = 0.5f;  // "_global_socialism" when the entry was made
    float Liberalism = 0.5f; // "_global_liberalism" when the entry was made
    std::string Mission;     // internal name of the mission played
    std::string Date;        // "day-month-year" in universal time
};
