#pragma once
// A fraction as the screens show it: a whole percentage, "42%", with a "+" before a gain where
// the sign matters. The product is taken in float, as the figures are kept, so a share that
// lies on a half shows the same whichever screen shows it.

#include "SIM_Format.h"

#include <string>

inline std::string GUI_Percent(float fraction)
{
    return SIM_Format("%.0f%%", double(fraction * 100.0f));
}

// A negative fraction brings its own minus sign.
inline std::string GUI_SignedPercent(float fraction)
{
    return SIM_Format(fraction < 0 ? "%.0f%%" : "+%.0f%%", double(fraction * 100.0f));
}
