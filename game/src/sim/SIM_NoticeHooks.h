#pragma once
// How the rules show the player one thing they have just done, in a window of its own: a plot
// against the government, the end of the game, the result of a spin action, an achievement
// unlocked. Most come from the worker during a turn. Without a window nothing is shown.
//
// The interface layer installs its own at start-up; the object must live until replaced.

class SIM_Attack;
class SIM_SpinEvent;
class SIM_Achievement;

class SIM_NoticeHooks
{
  public:
    virtual ~SIM_NoticeHooks() = default;

    virtual void ShowAttack(SIM_Attack* attack) {}
    // The attack that ended the game.
    virtual void ShowGameOver(SIM_Attack* attack) {}
    virtual void ShowSpinResults(SIM_SpinEvent* action, bool worked, float valueBefore) {}
    virtual void ShowAchievementUnlocked(SIM_Achievement* achievement) {}
};

SIM_NoticeHooks& SIM_GetNoticeHooks();
// Installs the screens' own; null puts back the one that does nothing.
void SIM_SetNoticeHooks(SIM_NoticeHooks* hooks);
