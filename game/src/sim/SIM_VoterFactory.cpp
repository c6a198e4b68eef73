#include "SIM_VoterFactory.h"

void SIM_VoterFactory::Clear() {}

SIM_VoterFactory& SIM_GetVoterFactory()
{
    static SIM_VoterFactory instance;
    return instance;
}
