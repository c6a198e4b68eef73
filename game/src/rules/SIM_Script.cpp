#include "SIM_Script.h"

void SIM_Script::RunScript(const std::string&) {}

SIM_Script& SIM_GetScript()
{
    static SIM_Script instance;
    return instance;
}
