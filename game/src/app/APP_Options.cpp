#include "APP_Options.h"

#include "APP_Game.h"
#include "AtomicWrite.h"
#include "GDebugEngine.h"
#include "IniLoader.h"
#include "TextHelpers.h"

namespace
{
// The known options with their defaults, in the order missing ones are appended.
const APP_Options::SIM_GVAR DEFAULTS[] = {
    {"OPTIONS_SFX", 0.5f},       {"OPTIONS_MUSIC", 1},          {"OPTIONS_MASTERVOLUME", 1},
    {"OPTIONS_TRANSITIONS", 1},  {"OPTIONS_DILEMMAS", 1},       {"OPTIONS_POLITICAL_CAPITAL", 1},
    {"OPTIONS_MANIFESTOS", 1},   {"OPTIONS_HONEYMOON", 1},      {"OPTIONS_AUTOSAVE", 1},
    {"OPTIONS_LEADERBOARDS", 1}, {"OPTIONS_ASSASSINATIONS", 1}, {"OPTIONS_RANDOMSTART", 0},
    {"EDUCATION_VOTE_LINK", 1},  {"MAXIMUM_THREADS", 1},
};

// A value is read from at most this many characters of its text.
constexpr size_t VALUE_TEXT_LIMIT = 30;

std::string OptionsFile()
{
    const std::string& user = GetGame().UserDirectory;
    if (user.empty())
    {
        GetDebug().DebugOut("Options read before the user folder was set; they are kept in memory only");
        return std::string();
    }
    return user + "/config.txt";
}
} // namespace

namespace
{
// The options made before the user folder was known, kept in memory until it is.
APP_Options* AwaitingFolder = nullptr;
} // namespace

APP_Options::APP_Options() : APP_Options(OptionsFile())
{
    if (FilePath.empty())
        AwaitingFolder = this;
}

void APP_OptionsFolderKnown()
{
    APP_Options* options = AwaitingFolder;
    if (!options || GetGame().UserDirectory.empty())
        return;
    AwaitingFolder = nullptr;
    // A start-up step out of order: reported, and the file is read now rather than the
    // options staying unloaded for the whole run. What was set meanwhile is kept.
    GAssert(false, __FILE__, __LINE__, "Options read before the user folder was set");
    options->UseFile(GetGame().UserDirectory + "/config.txt");
}

void APP_Options::UseFile(const std::string& path)
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    std::vector<SIM_GVAR> early = Variables;
    FilePath = path;
    Load();
    for (const SIM_GVAR& variable : early)
        Set(variable.Name, variable.Value);
}

APP_Options::APP_Options(const std::string& path) : FilePath(path)
{
    Load();
}

APP_Options::SIM_GVAR* APP_Options::Find(const std::string& name)
{
    for (SIM_GVAR& variable : Variables)
        if (variable.Name == name)
            return &variable;
    return nullptr;
}

float APP_Options::Get(const std::string& name)
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    if (const SIM_GVAR* variable = Find(name))
        return variable->Value;
    GWarning(("Missing Global variable [" + name + "]").c_str(), __FILE__, __LINE__);
    return 0;
}

bool APP_Options::GetBool(const std::string& name)
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    const SIM_GVAR* variable = Find(name);
    return variable && variable->Value > 0;
}

bool APP_Options::Has(const std::string& name)
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    return Find(name) != nullptr;
}

void APP_Options::Set(const std::string& name, float value)
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    if (SIM_GVAR* variable = Find(name))
        variable->Value = value;
    else
        Variables.push_back({name, value});
}

void APP_Options::EnsureDefault(const std::string& name, float value)
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    if (!Find(name))
        Variables.push_back({name, value});
}

void APP_Options::EnsureDefaults()
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    for (const SIM_GVAR& option : DEFAULTS)
        EnsureDefault(option.Name, option.Value);
}

bool APP_Options::Save()
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    bool ok = !FilePath.empty() &&
              WriteFileAtomically(FilePath,
                                  [this](FILE* stream)
                                  {
                                      bool written = fprintf(stream, "[config]\n") > 0;
                                      for (const SIM_GVAR& variable : Variables)
                                          written = fprintf(stream, "%s = %.2f\n", variable.Name.c_str(),
                                                            static_cast<double>(variable.Value)) > 0 &&
                                                    written;
                                      return written;
                                  });
    if (!ok)
        GWarning("Failed to save variables", __FILE__, __LINE__);
    return ok;
}

void APP_Options::Load()
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    BLoading = true;
    Variables.clear();
    if (!FilePath.empty())
    {
        IniLoader ini;
        ini.LoadSection("config", FilePath);
        for (const IniLoader::KeyValue& entry : ini.GetEntries())
        {
            std::string text = entry.Value.substr(0, VALUE_TEXT_LIMIT);
            Variables.push_back({entry.Key, TextToFloat(text, FilePath + ": " + entry.Key)});
        }
    }
    EnsureDefaults();
    // The file always holds every default after a load.
    Save();
    BLoading = false;
}

std::vector<APP_Options::SIM_GVAR> APP_Options::GetVariables() const
{
    std::lock_guard<std::recursive_mutex> guard(Lock);
    return Variables;
}

APP_Options& APP_GetOptions()
{
    static APP_Options options;
    return options;
}
