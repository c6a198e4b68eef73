// libFuzzer target for the core's reader of an INI file; the README
// ("Fuzzing the readers") gives how it is built and run.
#include "CoreFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GFuzzIni(data, size);
    return 0;
}
