#pragma once
// Where the model finds one of its ways to the interface: the object the interface layer
// installed, else one of the hooks' own type, whose operations do nothing. Every SIM_*Hooks
// accessor keeps one slot, so a headless run needs nothing installed.
//
// The pointer is atomic: the worker reaches the hooks during a job while the main thread may
// install or remove them. An installed object must live until it is replaced.

#include <atomic>

template <class Hooks> class SIM_HookSlot
{
  public:
    Hooks& Get()
    {
        Hooks* hooks = Installed.load();
        return hooks ? *hooks : Headless;
    }
    // Null puts back the one that does nothing.
    void Set(Hooks* hooks) { Installed.store(hooks); }

  private:
    Hooks Headless;
    std::atomic<Hooks*> Installed{nullptr};
};

// The one slot of that kind of hooks in the process.
template <class Hooks> SIM_HookSlot<Hooks>& SIM_GetHookSlot()
{
    static SIM_HookSlot<Hooks> slot;
    return slot;
}
