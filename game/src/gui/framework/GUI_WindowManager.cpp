/*
 * Decides which windows are drawn and which get input, from three lists of plain pointers ordered
 * bottom to top: ordinary windows, full-screen windows and modals. Modals come first for input,
 * then dialogs, then full-screen windows, and ordinary windows have their turn when no full-screen
 * one is open. Drawing does not consult the modal list, so a modal window must also be in one of
 * the other two to be seen. The lists own nothing: windows take themselves off in their
 * destructor, and the loops that close windows depend on it. KillWindow delays a deletion until
 * the end of ProcessInput.
 */
#include "GUI_WindowManager.h"

#include "GEngine.h"
#include "GUI_InputManager.h"
#include "GUI_TextOwner.h"
#include "GUI_WindowBase.h"

#include <algorithm>

// Read by the window destructor and KillChildren, which leave the manager alone while it is false.
bool GUI_WindowManager::_active = false;

namespace
{
bool Holds(const std::vector<GUI_WindowBase*>& list, GUI_WindowBase* window)
{
    return std::find(list.begin(), list.end(), window) != list.end();
}

// A window that was not in the list is added by this, so callers that must not register one have
// to check first, as MakeTopmost does for Windows.
void MoveToTop(std::vector<GUI_WindowBase*>& list, GUI_WindowBase* window)
{
    std::erase(list, window);
    list.push_back(window);
}
} // namespace

void GUI_WindowManager::AddWindow(GUI_WindowBase* window, bool top)
{
    std::erase(Windows, window);
    if (top)
        Windows.push_back(window);
    else
        Windows.insert(Windows.begin(), window);
}

void GUI_WindowManager::RemoveWindow(GUI_WindowBase* window)
{
    std::erase(Windows, window);
}

void GUI_WindowManager::AddFullscreen(GUI_WindowBase* window)
{
    // Pushed without looking for an earlier entry; AddToGUI removes the window beforehand.
    Fullscreens.push_back(window);
}

void GUI_WindowManager::RemoveFullscreen(GUI_WindowBase* window)
{
    std::erase(Fullscreens, window);
}

void GUI_WindowManager::AddModal(GUI_WindowBase* window)
{
    Modals.push_back(window);
}

void GUI_WindowManager::RemoveModal(GUI_WindowBase* window)
{
    std::erase(Modals, window);
}

void GUI_WindowManager::MakeTopmost(GUI_WindowBase* window)
{
    // Keeps child windows, which call this when clicked, from being registered as top-level ones.
    // A window that is just on the full-screen list is turned away here too.
    if (!Holds(Windows, window))
        return;
    MoveToTop(Windows, window);
    if (window->BFullscreen)
        MoveToTop(Fullscreens, window);
    if (window->BModal)
        MoveToTop(Modals, window);
}

void GUI_WindowManager::MakeModalTopmost(GUI_WindowBase* window)
{
    MoveToTop(Modals, window);
}

void GUI_WindowManager::MakeBottomFullscreen(GUI_WindowBase* window)
{
    // As the last entry alone is drawn, a window put at the bottom stays unseen until those above
    // it have gone.
    std::erase(Fullscreens, window);
    Fullscreens.insert(Fullscreens.begin(), window);
}

// For a window that must go while its own code may still be running: it is queued here and deleted
// once the input pass is over. The flag keeps a second request from queuing it twice.
void GUI_WindowManager::KillWindow(GUI_WindowBase* window)
{
    if (window->BDying)
        return;
    window->BDying = true;
    DeathList.push_back(window);
}

void GUI_WindowManager::RemoveFromDeath(GUI_WindowBase* window)
{
    std::erase(DeathList, window);
}

bool GUI_WindowManager::IsDialogOver(GUI_WindowBase* window) const
{
    // A dialog that is itself full-screen counts just while the full-screen list is empty;
    // otherwise it would be visited both as the top screen and as a dialog.
    return window->BVisible && window->IsDialog() && (Fullscreens.empty() || !window->BFullscreen);
}

bool GUI_WindowManager::HasDialogOver() const
{
    return std::any_of(Windows.begin(), Windows.end(), [&](GUI_WindowBase* window) { return IsDialogOver(window); });
}

GUI_WindowBase* GUI_WindowManager::LowestDialog() const
{
    // Windows runs bottom to top, so the first match is the lowest.
    for (GUI_WindowBase* window : Windows)
        if (IsDialogOver(window))
            return window;
    return nullptr;
}

void GUI_WindowManager::ForEachDrawn(Part part, const std::function<void(GUI_WindowBase*)>& visit) const
{
    // By index over the lists of the moment: a window drawn may open or close others.
    if (part != Part::Dialogs)
    {
        // One full-screen window hides the other screens and the ordinary windows, so just the top
        // one is visited. Its BVisible is not tested here.
        if (!Fullscreens.empty())
            visit(Fullscreens.back());
        else
            for (size_t i = 0; i < Windows.size(); ++i)
                if (Windows[i]->BVisible && !Windows[i]->IsDialog())
                    visit(Windows[i]);
    }
    // Dialogs always lie above the rest, whatever their order in the list.
    if (part != Part::UnderDialogs)
        for (size_t i = 0; i < Windows.size(); ++i)
            if (IsDialogOver(Windows[i]))
                visit(Windows[i]);
}

std::vector<GUI_WindowBase*> GUI_WindowManager::DrawnWindows() const
{
    // A snapshot in drawing order, bottom first; its pointers go stale as soon as a window is
    // deleted.
    std::vector<GUI_WindowBase*> drawn;
    ForEachDrawn(Part::All, [&](GUI_WindowBase* window) { drawn.push_back(window); });
    return drawn;
}

void GUI_WindowManager::Draw(Part part)
{
    ForEachDrawn(part,
                 [](GUI_WindowBase* window)
                 {
                     GUI_TextOwner owner(window);
                     GetTextEngine().BeginLayer(window);
                     window->Draw();
                 });
}

void GUI_WindowManager::ProcessInput()
{
    if (!Modals.empty())
    {
        // Counts down from the top without the unsigned index wrapping. The test inside covers
        // handlers that close windows: if the one at index 4 of five closes two, three remain and
        // index 3 is skipped. Unlike a left click, input reaches each modal, not just the top one.
        for (size_t i = Modals.size(); i-- > 0;)
            if (i < Modals.size())
                Modals[i]->ProcessInput();
    }
    else if (Fullscreens.empty())
    {
        for (size_t i = Windows.size(); i-- > 0;)
            if (i < Windows.size())
                Windows[i]->ProcessInput();
    }
    else
    {
        for (size_t i = Windows.size(); i-- > 0;)
            if (i < Windows.size() && Windows[i]->BVisible && Windows[i]->IsDialog())
                Windows[i]->ProcessInput();
        // Asked again whether the list is empty, because a dialog handled just above may have
        // closed the last screen.
        if (!Fullscreens.empty() && !Fullscreens.back()->IsDialog())
            Fullscreens.back()->ProcessInput();
    }
    // Each destructor leaves the list itself once BDying is cleared, so a queued window that a
    // queued parent deletes first is never deleted twice.
    while (!DeathList.empty())
    {
        // Off the list and with the flag cleared before the deletion, so the destructor has no
        // death entry to remove. Taking the front anew each time also handles windows that are
        // queued while another is being deleted.
        GUI_WindowBase* window = DeathList.front();
        DeathList.erase(DeathList.begin());
        window->BDying = false;
        delete window;
    }
}

// True means the interface has used the click. False comes back just when there is no modal or
// full-screen window and no ordinary window took it.
bool GUI_WindowManager::CheckClick()
{
    const float x = GUI_GetInput().MouseX, y = GUI_GetInput().MouseY;
    // A taker's action may delete windows: nothing is read after a true answer.
    if (!Modals.empty())
    {
        // The top modal swallows the click even when it lands outside it, so nothing beneath can
        // react.
        Modals.back()->CheckClick(x, y);
        return true;
    }
    if (Fullscreens.empty())
    {
        for (size_t i = Windows.size(); i-- > 0;)
            if (i < Windows.size() && Windows[i]->CheckClick(x, y))
                return true;
        return false;
    }
    for (size_t i = Windows.size(); i-- > 0;)
        if (i < Windows.size() && Windows[i]->BVisible && Windows[i]->IsDialog() &&
            Windows[i]->CheckClick(x, y))
            return true;
    // Goes on to the screens below the top one when that one declines, although they are not
    // drawn.
    for (size_t i = Fullscreens.size(); i-- > 0;)
        if (i < Fullscreens.size() && Fullscreens[i]->CheckClick(x, y))
            return true;
    return true;
}

bool GUI_WindowManager::CheckRightClick()
{
    const float x = GUI_GetInput().MouseX, y = GUI_GetInput().MouseY;
    if (!Modals.empty())
    {
        // Right clicks are offered to each modal from the top down, where a left click goes to the
        // top one alone.
        for (size_t i = Modals.size(); i-- > 0;)
            if (i < Modals.size() && Modals[i]->CheckRightClick(x, y))
                return true;
        return true;
    }
    if (Fullscreens.empty())
    {
        for (size_t i = Windows.size(); i-- > 0;)
            if (i < Windows.size() && Windows[i]->CheckRightClick(x, y))
                return true;
        return false;
    }
    for (size_t i = Windows.size(); i-- > 0;)
        if (i < Windows.size() && Windows[i]->BVisible && Windows[i]->IsDialog() &&
            Windows[i]->CheckRightClick(x, y))
            return true;
    for (size_t i = Fullscreens.size(); i-- > 0;)
        if (i < Fullscreens.size() && Fullscreens[i]->CheckRightClick(x, y))
            return true;
    return true;
}

void GUI_WindowManager::Wheel(bool up)
{
    // One window gets each turn of the wheel. The loops below return right after calling this, so
    // they need no second bounds test if the handler closes windows.
    auto turn = [up](GUI_WindowBase* window) { up ? window->MouseWheelUp() : window->MouseWheelDown(); };
    if (!Modals.empty())
    {
        turn(Modals.back());
        return;
    }
    // Dialogs come before other windows here even when they stand lower in the list, matching the
    // order in which they are drawn.
    for (size_t i = Windows.size(); i-- > 0;)
        if (Windows[i]->BVisible && Windows[i]->IsDialog() && Windows[i]->MouseInside())
        {
            turn(Windows[i]);
            return;
        }
    if (!Fullscreens.empty())
    {
        if (Fullscreens.back()->MouseInside())
            turn(Fullscreens.back());
        // With a screen open, ordinary windows get no wheel even when the pointer misses the
        // screen.
        return;
    }
    for (size_t i = Windows.size(); i-- > 0;)
        if (Windows[i]->BVisible && Windows[i]->MouseInside())
        {
            turn(Windows[i]);
            return;
        }
}

void GUI_WindowManager::MouseWheelUp()
{
    Wheel(true);
}

void GUI_WindowManager::MouseWheelDown()
{
    Wheel(false);
}

void GUI_WindowManager::Resize()
{
    // Modals are not walked, so a modal window is laid out through its entry in one of these two
    // lists.
    for (size_t i = 0; i < Fullscreens.size(); ++i)
        Fullscreens[i]->Resize();
    for (size_t i = 0; i < Windows.size(); ++i)
        Windows[i]->Resize();
}

bool GUI_WindowManager::DialogActive()
{
    // Hidden dialogs count too, unlike in HasDialogOver.
    for (GUI_WindowBase* window : Windows)
        if (window->IsDialog())
            return true;
    return false;
}

bool GUI_WindowManager::CloseTopDialog()
{
    for (size_t i = Windows.size(); i-- > 0;)
        if (Windows[i]->IsDialog() && !Windows[i]->BEscapePassesOver)
        {
            // Deleted at once rather than queued, so this must not be reached from code of the
            // dialog that goes on using it afterwards.
            delete Windows[i];
            return true;
        }
    return false;
}

void GUI_WindowManager::CloseAllDialogs()
{
    // One at a time, the bottom-most dialog still registered: a dialog deleted with its parent
    // dialog has left the list by then.
    for (;;)
    {
        // Searched afresh each time, since a deletion changes the list and can take several
        // entries with it. The loop ends because each deleted window unregisters itself.
        auto found =
            std::find_if(Windows.begin(), Windows.end(), [](GUI_WindowBase* w) { return w->IsDialog(); });
        if (found == Windows.end())
            return;
        delete *found;
    }
}

bool GUI_WindowManager::CloseFullscreen()
{
    if (Fullscreens.empty())
        return false;
    // The default deletes the window, but an override may ask first and leave it open; true
    // therefore means that there was a screen to handle the key, not that it has closed.
    Fullscreens.back()->CloseFromEscape();
    return true;
}

void GUI_WindowManager::CloseFullscreens()
{
    // One at a time, the topmost that goes: a window deleted with its parent has left the list
    // by then.
    for (;;)
    {
        auto found = std::find_if(Fullscreens.rbegin(), Fullscreens.rend(),
                                  [](GUI_WindowBase* w) { return !w->BOverEveryMode; });
        if (found == Fullscreens.rend())
            return;
        delete *found;
    }
}

int GUI_WindowManager::RoomBottom() const
{
    return GEngine::GetEngine()->CurrentMode.Height - PageBand;
}

void GUI_WindowManager::KeepAbovePageBand(GUI_BaseElement& window) const
{
    const int room = RoomBottom();
    // Moves up by the overlap, but by no more than the distance to the top of the screen. With
    // room 620 and a window from 50 to 700, the overlap is 80 and the move 50, giving 0 to 650;
    // the step below then cuts it to 620.
    const int over = std::min(int(window.Rect.bottom) - room, int(window.Rect.top));
    if (over > 0)
        window.SetPosition(float(window.Rect.left), float(window.Rect.top - over));
    // Reads Rect after SetPosition has moved it, so the order matters. A window that starts above
    // the screen is not moved, yet is still shortened here.
    if (window.Rect.bottom > room)
    {
        window.Rect.bottom = room;
        window.Height = room - int(window.Rect.top);
    }
}

GUI_WindowManager& GUI_GetWindowManager()
{
    // Built on the first call and destroyed at program exit, possibly before some windows, which
    // is why their destructor looks at _active before calling this.
    static GUI_WindowManager manager;
    return manager;
}
