#pragma once
// Keeps the registered top-level windows in drawing and input order and dispatches the frame
// to them: drawing bottom to top, input and clicks top first with the first taker winning,
// modal windows that shut out everything else, full-screen windows that cover the screen, and
// deferred deletion. It owns no window: a single-instance window is owned through its class's
// PTheWindow, a child by its parent.

#include <functional>
#include <vector>

class GUI_WindowBase;

class GUI_WindowManager
{
  public:
    GUI_WindowManager() { _active = true; }
    // Forgets the lists without deleting any window; windows deleted later skip unlinking.
    ~GUI_WindowManager() { _active = false; }
    GUI_WindowManager(const GUI_WindowManager&) = delete;
    GUI_WindowManager& operator=(const GUI_WindowManager&) = delete;

    void AddWindow(GUI_WindowBase* window, bool top);
    void RemoveWindow(GUI_WindowBase* window);
    void AddFullscreen(GUI_WindowBase* window);
    void RemoveFullscreen(GUI_WindowBase* window);
    void AddModal(GUI_WindowBase* window);
    void RemoveModal(GUI_WindowBase* window);
    // Only a window of the window list is raised (with its modal entry); others stay.
    void MakeTopmost(GUI_WindowBase* window);
    void MakeModalTopmost(GUI_WindowBase* window);
    void MakeBottomFullscreen(GUI_WindowBase* window);
    // Deletes the window at the end of the next ProcessInput, for a window whose own code is
    // still running.
    void KillWindow(GUI_WindowBase* window);
    void RemoveFromDeath(GUI_WindowBase* window);

    // Which windows Draw draws: all of them, or the two parts a screen may draw apart, what
    // lies under the dialogs (the top full-screen window, or the ordinary windows) and the dialogs.
    enum class Part
    {
        All,
        UnderDialogs,
        Dialogs,
    };
    void Draw(Part part = Part::All);
    // A dialog is drawn over the rest.
    bool HasDialogOver() const;
    // The dialog drawn first over the rest, or null.
    GUI_WindowBase* LowestDialog() const;
    // The windows Draw draws this frame, bottom first.
    std::vector<GUI_WindowBase*> DrawnWindows() const;
    void ProcessInput();
    // True when a window took the click (always, while a modal or full-screen window is open).
    bool CheckClick();
    bool CheckRightClick();
    void MouseWheelUp();
    void MouseWheelDown();
    void Resize();

    // Some registered window is a dialog.
    bool DialogActive();
    // Deletes the uppermost dialog that Escape closes (every dialog but one it passes over);
    // false when there is none.
    bool CloseTopDialog();
    void CloseAllDialogs();
    bool HasFullscreen() const { return !Fullscreens.empty(); }
    // The band at the screen's bottom that a tutorial page holds while it stands over a window
    // that leaves it no room elsewhere: a window that can lays its content out above it.
    int PageBand = 0;
    // The lowest a window's content reaches: the screen's bottom, less the page's band.
    int RoomBottom() const;
    // Moves a window out of the page's band, up as far as the screen's top allows, and cuts off
    // what still reaches into it.
    void KeepAbovePageBand(GUI_BaseElement& window) const;
    bool HasModal() const { return !Modals.empty(); }
    // Closes the top full-screen window; the policy-details window decides for itself, and an
    // achievement's pop-up closes through its own button's action.
    bool CloseFullscreen();
    // Deletes every full-screen window but those over every mode, committing nothing (a window
    // that must decide for itself goes through its own close first).
    void CloseFullscreens();

    // Not owned. Windows: first = bottom, last = top; Modals and Fullscreens: last = top.
    std::vector<GUI_WindowBase*> DeathList;
    std::vector<GUI_WindowBase*> Windows;
    std::vector<GUI_WindowBase*> Modals;
    std::vector<GUI_WindowBase*> Fullscreens;

    // Set while the manager exists.
    static bool _active;

  private:
    bool IsDialogOver(GUI_WindowBase* window) const;
    void Wheel(bool up);
    void ForEachDrawn(Part part, const std::function<void(GUI_WindowBase*)>& visit) const;
};

GUI_WindowManager& GUI_GetWindowManager();
