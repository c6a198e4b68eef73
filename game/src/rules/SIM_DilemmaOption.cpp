#include "SIM_DilemmaOption.h"

#include "GDebugEngine.h"

SIM_DilemmaOption::SIM_DilemmaOption(SIM_Dilemma* parent) : PParent(parent)
{
    GAssert(parent != nullptr, __FILE__, __LINE__, "%s", "pparent");
}
