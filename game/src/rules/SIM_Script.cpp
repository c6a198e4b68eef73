/*
 * Runs the instruction language of the data files. RunScript gets the text from GetRawScript and
 * cuts it at ';' with SplitInstructions; for each piece ParseInstruction fills Function and
 * Arguments, and Execute reads them to pick a registered or built-in action. StoreTargets takes
 * the same path but ends in SaveTargets, which only notes grudge targets. Function and Arguments
 * exist once per object and a nested script overwrites them, so an instruction has to be parsed
 * right before it is used.
 */
#include "SIM_Script.h"

#include "CSV.h"
#include "GBufferedFile.h"
#include "GDebugEngine.h"
#include "SIM_Attack.h"
#include "SIM_AttackManager.h"
#include "SIM_ChangeEvent.h"
#include "SIM_DataPath.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_FinanceManager.h"
#include "SIM_Format.h"
#include "SIM_GrudgeManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_NoticeHooks.h"
#include "SIM_RenderHooks.h"
#include "SIM_SoundHooks.h"
#include "SIM_TutorialHooks.h"
#include "TextHelpers.h"

#include <climits>
#include <cmath>

namespace
{
// An instruction's number arguments: an empty one reads as 0, a non-finite one as 0 (logged).
float Number(const std::string& text)
{
    return TextToFloat(text, "script argument");
}

// SpendAdjusted: the amount as an integer times the mission's wealth factor, cut toward zero.
void SpendAdjusted(const std::string& amountText)
{
    // Read as an integer before the factor is applied, so "12.9" counts as 12. At a factor of 0.5,
    // -7 gives -3.5 and is spent as -3.
    const int amount = TextToInt(amountText);
    float wealth = 1;
    if (SIM_Mission* mission = SIM_GetMissions().GetCurrent())
        wealth = mission->WealthMod;
    float scaled = static_cast<float>(amount) * wealth;
    // An infinite or NaN amount must not reach the finances, where it would spread through later
    // sums.
    if (!std::isfinite(scaled))
    {
        GetDebug().Error("SpendAdjusted(%s): the wealth factor gives no finite amount; nothing is spent",
                         amountText.c_str());
        return;
    }
    scaled = std::trunc(scaled);
    SIM_GetFinanceManager().SpendMoney(scaled);
}
} // namespace

std::string SIM_Script::ResolveScriptFile(const std::string& name, const std::string& folder)
{
    return SIM_ResolveDataFile(name, folder);
}

std::string SIM_Script::GetRawScript(const std::string& script, const std::string& folder)
{
    // A ".txt" anywhere in the text makes all of it a file name, so an inline script must not
    // contain one.
    if (script.find(".txt") == std::string::npos)
        return script;
    const std::string path = ResolveScriptFile(script, folder);
    if (path.empty())
    {
        GError(SIM_Format("Refused script file name %s: it must be relative, without \"..\", inside the data "
                          "folder or the folder that supplied it",
                          script.c_str())
                   .c_str(),
               __FILE__, __LINE__);
        return std::string();
    }
    GBufferedFile file;
    if (!file.Load(path))
    {
        GError(SIM_Format("Failed to find %s", path.c_str()).c_str(), __FILE__, __LINE__);
        return std::string();
    }
    std::string text;
    std::string line;
    while (!file.BEndOfFile)
    {
        line.clear();
        file.FGets(line);
        // Nothing is put between lines, so an instruction may run over several of them, but two
        // instructions on two lines still need a ';' between them.
        text += TrimEnd(line);
    }
    return text;
}

std::vector<std::string> SIM_Script::SplitInstructions(const std::string& text)
{
    std::vector<std::string> pieces;
    CSV csv;
    // The quotes must survive this first split, because ParseInstruction splits again at ',' and
    // needs them to recognise a quoted comma.
    csv.BKeepQuotes = true;
    csv.Initialise(text, ';');
    // Every token takes at least its separator, so this ends within the text's length.
    while (!csv.Finished())
        pieces.push_back(TrimEnd(csv.GetNextToken()));
    return pieces;
}

void SIM_Script::RunScript(const std::string& script, const std::string& folder)
{
    // Returns before the count is raised, so a refused script leaves Depth as it was.
    if (Depth >= MAX_NESTING)
    {
        GError(SIM_Format("Scripts nested deeper than %d levels; the script is not run: %s", MAX_NESTING,
                          script.c_str())
                   .c_str(),
               __FILE__, __LINE__);
        return;
    }
    ++Depth;
    // The pieces are complete before the first one runs and belong to this call, so a nested
    // RunScript can overwrite Function and Arguments without disturbing the instructions still to
    // come.
    for (const std::string& piece : SplitInstructions(GetRawScript(script, folder)))
    {
        ParseInstruction(piece);
        Execute();
    }
    --Depth;
}

void SIM_Script::ClearVariables()
{
    Function.clear();
    for (std::string& argument : Arguments)
        argument.clear();
}

void SIM_Script::ParseInstruction(const std::string& instruction)
{
    // Otherwise an instruction with few arguments would keep the later ones of the instruction
    // before it.
    ClearVariables();
    std::string argumentText;
    const size_t open = instruction.find('(');
    if (open == std::string::npos)
    {
        Function = instruction;
        // Without "(" the text serves as both name and argument: "QuitTutorial" also becomes the
        // first argument.
        argumentText = instruction;
    }
    else
    {
        Function = instruction.substr(0, open);
        // Searching from the back keeps a ")" inside an argument.
        const size_t close = instruction.rfind(')');
        // Without a ")" after the "(" the arguments run to the end of the text.
        const size_t end = close == std::string::npos || close < open ? instruction.size() : close;
        // For "F(a,b)" open is 1 and end is 5, so 3 characters are taken: "a,b".
        argumentText = instruction.substr(open + 1, end - open - 1);
    }
    CSV csv;
    csv.Initialise(argumentText, ',');
    // Arguments past the sixth are not used by any function and are skipped.
    for (int i = 0; i < MAX_ARGUMENTS && !csv.Finished(); ++i)
        Arguments[i] = csv.GetNextString();
}

void SIM_Script::Execute()
{
    for (const SIM_ScriptableFunction& function : Functions)
    {
        if (function.Name == Function)
        {
            // A registered name ends the search even without an action, which silences a built-in
            // of that name. The action is passed only 0; the parsed arguments stay in Arguments.
            if (function.Action)
                function.Action(0);
            return;
        }
    }

    SIM_TutorialHooks& tutorial = SIM_GetTutorialHooks();
    if (Function == "SpendAdjusted")
        SpendAdjusted(Arguments[0]);
    else if (Function == "PlaySound")
        SIM_GetSoundHooks().Play2DSound(Arguments[0], 1.0f);
    else if (Function == "CreateGrudge")
        SIM_GetGrudgeManager().SCR_CreateGrudge(Arguments[0], Arguments[1], Arguments[2],
                                                Number(Arguments[3]), Number(Arguments[4]));
    else if (Function == "TriggerEvent")
    {
        SIM_Event* event = SIM_GetEventManager().GetEvent(Arguments[0]);
        GAssert(event != nullptr, __FILE__, __LINE__, "%s", "pevent");
        // The assertion reports an unknown name but the script goes on, so this check is needed.
        // Trigger can run the event's own script through this object, after which Function and
        // Arguments hold other values.
        if (event)
            event->Trigger();
    }
    else if (Function == "GameOver")
    {
        SIM_Attack* attack = SIM_GetAttackManager().GetByName(Arguments[0]);
        GAssert(attack != nullptr, __FILE__, __LINE__, "%s", "pattack");
        if (attack)
        {
            // May run on the worker thread while the main thread draws.
            SIM_GetRenderHooks().LockRenderer(__FILE__, __LINE__);
            SIM_GetNoticeHooks().ShowGameOver(attack);
            SIM_GetRenderHooks().UnlockRenderer();
        }
    }
    else if (Function == "ClearHighlights")
        tutorial.ClearHighlight();
    else if (Function == "Highlight")
        tutorial.Highlight(Arguments[0]);
    else if (Function == "WaitFor")
        tutorial.WaitForAction(Arguments[0]);
    else if (Function == "WaitForButton")
        tutorial.WaitForButton(Arguments[0]);
    else if (Function == "DisableFeature")
        tutorial.SetFeatureEnabled(Arguments[0], false);
    else if (Function == "EnableFeature")
        tutorial.SetFeatureEnabled(Arguments[0], true);
    else if (Function == "AddAllowedButton")
        tutorial.AddAllowedButton(Arguments[0]);
    else if (Function == "ClearAllowedButtons")
        tutorial.ClearAllowedButtons();
    else if (Function == "QuitTutorial")
        tutorial.QuitTutorial();
    else
        GError(SIM_Format("Unknown scripted function [%s]", Function.c_str()).c_str(), __FILE__, __LINE__);
}

// Needs no nesting count, since nothing is executed and so no further script can start.
void SIM_Script::StoreTargets(const std::string& script, SIM_ChangeEvent* event, const std::string& folder)
{
    for (const std::string& piece : SplitInstructions(GetRawScript(script, folder)))
    {
        ParseInstruction(piece);
        SaveTargets(event);
    }
}

void SIM_Script::SaveTargets(SIM_ChangeEvent* event)
{
    // Index 2 is the argument that Execute passes to SCR_CreateGrudge in third place. Repeated
    // targets are kept, and a null event is ignored.
    if (event && Function == "CreateGrudge")
        event->Targets.push_back(Arguments[2]);
}

void SIM_Script::AddScriptableFunction(void (*action)(unsigned long), const std::string& name)
{
    // A second entry under the same name is stored but not reached, as Execute stops at the first
    // match.
    Functions.push_back({name, action});
}

SIM_Script& SIM_GetScript()
{
    // Shared by its callers, so Depth also counts scripts started through events.
    static SIM_Script instance;
    return instance;
}
