#include "SIM_Mission.h"

#include "TextHelpers.h"

void SIM_Mission::ApplyPolicies() {}

bool SIM_Mission::IsSafeName(const std::string& name)
{
    if (name.empty() || name.size() > MAX_NAME_LENGTH || name[0] == '[' || name[0] == '/')
        return false;
    if (IsWhiteSpace(name.front()) || IsWhiteSpace(name.back()))
        return false;
    return name.find_first_of("=,\r\n") == std::string::npos;
}
