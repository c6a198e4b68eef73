#pragma once
// The player's options: named numbers kept in "config.txt" in the user folder, in file order,
// with defaults for the known ones. On/off options hold 1 and 0. Worker jobs read options
// while the main thread may change and save them, so every operation takes one lock.

#include <mutex>
#include <string>
#include <vector>

class APP_Options
{
  public:
    struct SIM_GVAR
    {
        std::string Name; // compared exactly
        float Value = 0;
    };

    // The options of the user folder's "config.txt" (GetGame().UserDirectory), loaded at once.
    APP_Options();
    // The options of the given file, loaded at once; an empty path keeps them in memory only.
    explicit APP_Options(const std::string& path);
    virtual ~APP_Options() = default;

    // The first option of that name; a missing one logs "Missing Global variable [%s]" and
    // gives 0.
    float Get(const std::string& name);
    // The option exists and is greater than 0; false, without a warning, when it is missing.
    bool GetBool(const std::string& name);
    bool Has(const std::string& name);
    // Changes the first option of that name or appends a new one; written only by Save.
    void Set(const std::string& name, float value);
    // Writes "[config]" and one "%s = %.2f" line per option, in order, to a temporary file
    // beside "config.txt" and renames it into place. False, with the warning "Failed to save
    // variables", when the file could not be written; the values in memory stay.
    bool Save();
    // Re-reads the file, appends the missing defaults and saves at once.
    void Load();
    void EnsureDefaults();
    void EnsureDefault(const std::string& name, float value);

    // Reads the options of that file, keeping the values set in memory so far.
    void UseFile(const std::string& path);

    std::vector<SIM_GVAR> GetVariables() const;
    const std::string& GetFilePath() const { return FilePath; }

  private:
    SIM_GVAR* Find(const std::string& name);

    std::vector<SIM_GVAR> Variables;
    std::string FilePath;
    bool BLoading = false;
    mutable std::recursive_mutex Lock;
};

APP_Options& APP_GetOptions();
// The folder set-up calls this once the user folder is known: options read before it are
// reported and then read from their file.
void APP_OptionsFolderKnown();
