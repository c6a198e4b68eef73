#pragma once
// The script language: built-in functions called from data files and scripts.
// Only running a script is declared so far; it does nothing yet.

#include <string>

class SIM_Script
{
  public:
    void RunScript(const std::string& script);
};

SIM_Script& SIM_GetScript();
