// libFuzzer target for the core's reader of a mod package (zip) given as the input; the README
// ("Fuzzing the readers") gives how it is built and run.
#include "CoreFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GFuzzArchiveScan(data, size);
    return 0;
}
