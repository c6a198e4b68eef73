#pragma once
// Picture names read from the data files become paths when the screens load them: only a plain
// file name (no folder separator, not "." or "..") may pass. An empty name means "none".

#include "GDebugEngine.h"
#include "SIM_Format.h"

#include <string>

inline bool SIM_IsPlainFileName(const std::string& name)
{
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "." &&
           name != "..";
}

// The name itself when it is plain; otherwise "" and an error-log line naming the row's owner.
inline std::string SIM_PlainFileNameOrNone(const std::string& name, const std::string& owner)
{
    if (SIM_IsPlainFileName(name))
        return name;
    GetDebug().Error("%s", SIM_Format("Picture [%s] of [%s] is not a plain file name; it is not used",
                                      name.c_str(), owner.c_str())
                               .c_str());
    return std::string();
}

// The same for a sound, whose owner is described in full ("Event [name] (path)").
inline std::string SIM_PlainSoundOrNone(const std::string& name, const std::string& owner)
{
    if (SIM_IsPlainFileName(name))
        return name;
    GetDebug().Error("%s", SIM_Format("%s: sound [%s] is not a plain file name; it is not played",
                                      owner.c_str(), name.c_str())
                               .c_str());
    return std::string();
}
