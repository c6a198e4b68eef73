/*
 * Stands in for the game behind five hook interfaces, so a test can check what the rules asked for
 * by comparing strings. One RecordingHooks object registers itself for all five when built and
 * unregisters when destroyed, so it has to be alive while the rules run. Calls from the different
 * interfaces land in the same list, which keeps their order relative to each other. The portrait
 * overrides also share a list of texture names, so a portrait composed earlier is found later
 * until it is released.
 */
#pragma once
// Helpers for the rules' tests: the fixture tree, and hooks that record what the rules ask of
// the screens, the sounds, the renderer and the tutorial.

#include "ModelTestSupport.h"
#include "SIM_MinisterPortrait.h"
#include "SIM_NoticeHooks.h"
#include "SIM_RenderHooks.h"
#include "SIM_SoundHooks.h"
#include "SIM_TutorialHooks.h"
#include "SIM_WindowHooks.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport
{
// The rules' fixture game: its "data" folder holds the configuration, scripts and a mission.
inline std::string RulesGameDir()
{
    return SourceDir() + "/tests/fixtures/rules/game";
}

// A window's kind as the recording hooks write it, after the operation: "OpenTopStrip".
inline std::string WindowName(SIM_WindowHooks::WINDOW window)
{
    switch (window)
    {
    case SIM_WindowHooks::TOP_STRIP:
        return "TopStrip";
    case SIM_WindowHooks::POLICY_GROUPS:
        return "PolicyGroups";
    case SIM_WindowHooks::VOTER_TYPE_CLUSTER:
        return "VoterTypeCluster";
    case SIM_WindowHooks::ICON_CONNECTIONS:
        return "IconConnections";
    case SIM_WindowHooks::ICONS:
        return "Icons";
    case SIM_WindowHooks::NEXT_TURN_REPORT:
        return "NextTurnReport";
    case SIM_WindowHooks::START_SCREEN:
        return "StartScreen";
    case SIM_WindowHooks::ELECTION_RESULTS:
        return "ElectionResults";
    case SIM_WindowHooks::GAME_OVER:
        return "GameOver";
    case SIM_WindowHooks::DEVELOPER_WINDOWS:
        return "DeveloperWindows";
    case SIM_WindowHooks::POLICY_DETAILS:
        return "PolicyDetails";
    }
    // Reached by a value with no case above: an unlisted 99 would give "Window99", so the record
    // still tells which window was asked for.
    return "Window" + std::to_string(window);
}

// Every call is recorded as one line, "Name(argument)", in the order made.
class RecordingHooks : public SIM_WindowHooks,
                       public SIM_NoticeHooks,
                       public SIM_SoundHooks,
                       public SIM_TutorialHooks,
                       public SIM_RenderHooks
{
  public:
    RecordingHooks()
    {
        // Each setter receives its own base of this one object, which is why a single Calls list
        // can show, say, a sound requested between two window refreshes.
        SIM_SetWindowHooks(this);
        SIM_SetNoticeHooks(this);
        SIM_SetSoundHooks(this);
        SIM_SetTutorialHooks(this);
        SIM_SetRenderHooks(this);
    }
    ~RecordingHooks() override
    {
        // Null is passed rather than whatever was registered before, so two of these objects
        // should not overlap: the first one destroyed clears the hooks for both.
        SIM_SetWindowHooks(nullptr);
        SIM_SetNoticeHooks(nullptr);
        SIM_SetSoundHooks(nullptr);
        SIM_SetTutorialHooks(nullptr);
        SIM_SetRenderHooks(nullptr);
    }

    // Screens
    void Open(WINDOW window) override { Calls.push_back("Open" + WindowName(window) + "()"); }
    void Refresh(WINDOW window) override { Calls.push_back("Refresh" + WindowName(window) + "()"); }
    // The pointer is neither read nor recorded, so a test learns that the screen was asked for but
    // not for which attack; null works too.
    void ShowGameOver(SIM_Attack*) override { Calls.push_back("ShowGameOver()"); }
    void ShowAttack(SIM_Attack*) override { Calls.push_back("ShowAttack()"); }
    void ShowAchievementUnlocked(SIM_Achievement*) override { Calls.push_back("ShowAchievementUnlocked()"); }
    // Sounds
    int Play2DSound(const std::string& name, float volume) override
    {
        // std::to_string writes a float with six decimals, so an expected line for volume 0.5 must
        // end in ",0.500000)".
        Calls.push_back("Play2DSound(" + name + "," + std::to_string(volume) + ")");
        return -1;
    }
    // Renderer
    void LockRenderer(const char*, int) override { Calls.push_back("LockRenderer()"); }
    void UnlockRenderer() override { Calls.push_back("UnlockRenderer()"); }
    // The renderer's textures are the names in Textures; composing a portrait adds its name.
    bool HasTexture(const std::string& name) override
    {
        // A query leaves no line in Calls; the name must match exactly.
        return std::find(Textures.begin(), Textures.end(), name) != Textures.end();
    }
    void ReleaseTexture(const std::string& name) override
    {
        Calls.push_back("ReleaseTexture(" + name + ")");
        // Removes every copy of the name. Composing the same portrait twice adds it twice, and one
        // release must still make HasTexture answer false.
        Textures.erase(std::remove(Textures.begin(), Textures.end(), name), Textures.end());
    }
    void BeginPortraitComposition() override { Calls.push_back("BeginPortraitComposition()"); }
    void EndPortraitComposition() override { Calls.push_back("EndPortraitComposition()"); }
    bool ComposeMinisterPortrait(SIM_MinisterPortrait& portrait) override
    {
        Calls.push_back("ComposeMinisterPortrait(" + portrait.CachedFilename + ")");
        Textures.push_back(portrait.CachedFilename);
        // Composition succeeds every time, so the caller's failure path is not exercised through
        // these hooks.
        return true;
    }
    // Tutorial
    void WaitForAction(const std::string& name) override { Calls.push_back("WaitForAction(" + name + ")"); }
    void WaitForButton(const std::string& name) override { Calls.push_back("WaitForButton(" + name + ")"); }
    void QuitTutorial() override { Calls.push_back("QuitTutorial()"); }
    void ClearHighlight() override { Calls.push_back("ClearHighlight()"); }
    void Highlight(const std::string& name) override { Calls.push_back("Highlight(" + name + ")"); }
    void SetFeatureEnabled(const std::string& name, bool enabled) override
    {
        Calls.push_back("SetFeatureEnabled(" + name + "," + (enabled ? "true" : "false") + ")");
    }
    void AddAllowedButton(const std::string& name) override
    {
        Calls.push_back("AddAllowedButton(" + name + ")");
    }
    void ClearAllowedButtons() override { Calls.push_back("ClearAllowedButtons()"); }

    using Calls_t = std::vector<std::string>;
    Calls_t Calls;
    // Public, so a test can put a name here beforehand and have HasTexture find it without a
    // composition.
    std::vector<std::string> Textures;
};
} // namespace testsupport
