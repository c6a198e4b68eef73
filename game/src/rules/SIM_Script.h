#pragma once
// The script language of the data files: instructions separated by ';', each a call of a
// built-in function such as "CreateGrudge(...)", written inline or kept in a ".txt" file.
// A script runs instruction by instruction; the same parser lists the grudge targets of a
// script without running it.
//
// A file name is resolved inside the data folder ("data/..." below the working folder) or,
// when the caller names one, inside the folder of the mod or mission that supplied the script.
// Absolute names and names with a ".." component are refused. Nothing here reads or writes any
// other file or starts a program.

#include <string>
#include <vector>

class SIM_ChangeEvent;

struct SIM_ScriptableFunction
{
    std::string Name;
    void (*Action)(unsigned long) = nullptr;
};

class SIM_Script
{
  public:
    static constexpr int MAX_ARGUMENTS = 6;
    // Scripts that run scripts (an event fired by "TriggerEvent" runs its own) stop here, so
    // that a cycle in the data cannot exhaust the stack.
    static constexpr int MAX_NESTING = 16;

    // Runs a script; a file name is resolved in the data folder, or inside folder when it is
    // not empty.
    void RunScript(const std::string& script, const std::string& folder = std::string());
    // The script's text: the file's lines joined when the text names a ".txt" file (empty,
    // with an error, when it cannot be read or the name is refused), else the text itself.
    std::string GetRawScript(const std::string& script, const std::string& folder = std::string());
    // Fills Function and Arguments from one instruction.
    void ParseInstruction(const std::string& instruction);
    // Runs the instruction parsed last.
    void Execute();
    // Appends the target of every "CreateGrudge" instruction to the event; runs nothing.
    void StoreTargets(const std::string& script, SIM_ChangeEvent* event,
                      const std::string& folder = std::string());
    // For the instruction parsed last: a "CreateGrudge" adds its third argument to the event.
    void SaveTargets(SIM_ChangeEvent* event);
    // Registered functions are tried before the built-ins, in the order they were added.
    void AddScriptableFunction(void (*action)(unsigned long), const std::string& name);
    void ClearVariables();

    // The path a script file name stands for, or "" when the name is refused: absolute, with
    // a ".." component, or (without a folder) outside the data folder. The same rule as every
    // other file named by data (SIM_ResolveDataFile).
    static std::string ResolveScriptFile(const std::string& name, const std::string& folder);

    int GetNestingDepth() const { return Depth; }

    std::string Function;
    std::string Arguments[MAX_ARGUMENTS];
    std::vector<SIM_ScriptableFunction> Functions;

  private:
    // The instructions of a script text, split at ';' outside double quotes, trailing
    // spaces removed.
    static std::vector<std::string> SplitInstructions(const std::string& text);

    int Depth = 0;
};

SIM_Script& SIM_GetScript();
