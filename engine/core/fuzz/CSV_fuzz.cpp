// libFuzzer target for the core's reader of spreadsheet rows and CSV fields; the README
// ("Fuzzing the readers") gives how it is built and run.
#include "CoreFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GFuzzCSV(data, size);
    return 0;
}
