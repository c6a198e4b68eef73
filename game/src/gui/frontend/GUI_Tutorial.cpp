/*
 * Runs guided threads of advisor pages: Initialise loads the steps and matches the seen names to
 * them, StartTutorial opens a first step, and NextEvent goes on by number until a number is
 * missing. Opening a page runs its step's trigger script and closing it runs the finish script, so
 * a script can call back into this object in the middle of a method, and several statement orders
 * below depend on that. Events owns the steps; SeenEvents and the open window only point at them.
 */
#include "GUI_Tutorial.h"

#include "APP_Game.h"
#include "CSV.h"
#include "CSpreadsheet.h"
#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "GUI_ButtonBase.h"
#include "GUI_FeatureManager.h"
#include "GUI_TutorialHighlighter.h"
#include "GUI_TutorialWindow.h"
#include "IniLoader.h"
#include "SIM_Script.h"

GUI_Tutorial& GUI_GetTutorial()
{
    static GUI_Tutorial tutorial;
    return tutorial;
}

GUI_Tutorial::~GUI_Tutorial()
{
    // At the program's end no script may run any more: an advisor window still open forgets
    // its step instead of finishing it.
    if (GUI_TutorialWindow::PTheWindow)
        GUI_TutorialWindow::PTheWindow->PEvent = nullptr;
    for (GUI_TutorialEvent* event : Events)
        delete event;
}

std::string GUI_Tutorial::SeenPath()
{
    return GetGame().UserDirectory + "/" + SEEN_FILE;
}

void GUI_Tutorial::Initialise()
{
    // Emptied first, so that a repeated call does not add the steps twice.
    Clear();
    std::unique_ptr<CSpreadsheet> sheet = CSpreadsheet::Create(FilePath);
    for (const std::string& row : sheet->Rows)
    {
        CSV csv;
        csv.Initialise(row, ',');
        // The first column is not used. The reads below follow the file's column order, so a new
        // column must be read at its own place.
        csv.SkipNextToken();
        auto* event = new GUI_TutorialEvent;
        event->ID = csv.GetNextInt();
        event->Name = csv.GetNextString();
        event->Title = csv.GetNextString();
        event->BModal = csv.GetNextBool();
        event->X = float(csv.GetNextInt());
        event->Y = float(csv.GetNextInt());
        event->Width = csv.GetNextInt();
        event->BShowNext = csv.GetNextBool();
        event->OnFinish = csv.GetNextString();
        event->OnTrigger = csv.GetNextString();
        event->Text = csv.GetNextString();
        if (event->Text.size() > MAX_TEXT)
            event->Text.resize(MAX_TEXT);
        CSV names;
        names.Initialise(csv.GetNextString(), ';');
        // Empty names are dropped, so a blank last column leaves KeepClear empty.
        while (!names.Finished())
            if (std::string name = names.GetNextString(); !name.empty())
                event->KeepClear.push_back(name);
        Events.push_back(event);
    }

    // Read after the steps, because the seen names are turned into pointers into Events.
    IniLoader seen;
    if (seen.LoadSection(SEEN_SECTION, SeenPath()))
    {
        for (const IniLoader::KeyValue& entry : seen.GetEntries())
        {
            // A key naming no step is dropped, and goes at the next write.
            if (GUI_TutorialEvent* event = GetEventFromName(entry.Key))
                SeenEvents.push_back(event);
        }
    }
}

void GUI_Tutorial::Clear()
{
    // An advisor window must not outlive the step it shows.
    if (GUI_TutorialWindow::PTheWindow)
        GUI_TutorialWindow::Close();
    GDeleteAll(Events);
    SeenEvents.clear();
}

GUI_TutorialEvent* GUI_Tutorial::GetEventFromName(const std::string& name) const
{
    // If two rows share a name, the first one wins.
    for (GUI_TutorialEvent* event : Events)
        if (event->Name == name)
            return event;
    return nullptr;
}

GUI_TutorialEvent* GUI_Tutorial::GetEventFromID(int id) const
{
    for (GUI_TutorialEvent* event : Events)
        if (event->ID == id)
            return event;
    return nullptr;
}

bool GUI_Tutorial::IsSeen(const std::string& name) const
{
    // An unknown name counts as unseen, which is why StartTutorial tests for an unknown step
    // itself.
    GUI_TutorialEvent* event = GetEventFromName(name);
    if (!event)
        return false;
    for (GUI_TutorialEvent* seen : SeenEvents)
        if (seen == event)
            return true;
    return false;
}

void GUI_Tutorial::SeeEvent(GUI_TutorialEvent* event)
{
    SeenEvents.push_back(event);
    WriteSeen();
}

void GUI_Tutorial::WriteSeen() const
{
    IniLoader file;
    file.SectionName = SEEN_SECTION;
    for (GUI_TutorialEvent* seen : SeenEvents)
        file.AddEntry(seen->Name);
    // A failed write is only logged: the list in memory still keeps the pages seen for this run.
    if (!file.SaveAsFile(SeenPath()))
        GetDebug().Debug("Failed writing file: %s", SeenPath().c_str());
}

void GUI_Tutorial::StartTutorial(const std::string& name)
{
    GUI_TutorialEvent* event = GetEventFromName(name);
    if (!event || IsSeen(name))
        return;
    // Set before Trigger, because the step's script may quit the tutorial, and that must still
    // hold afterwards. The old wait is cleared before it too, or a wait set by that script would
    // be lost.
    BTutorialActive = true;
    // A wait of an earlier thread must not end a step of this one.
    PendingNotificationName.clear();
    event->Trigger();
    CurrentEventID = event->ID;
}

void GUI_Tutorial::NextEvent()
{
    // Closed before the test, since the finish script may quit the tutorial, which then stops the
    // chain here.
    GUI_TutorialWindow::Close();
    if (!BTutorialActive)
        return;
    CurrentEventID += 1;
    // A gap in the numbers ends a thread: with steps 10, 11, 12 and 20, a thread started at 10
    // stops after 12, as there is no 13.
    if (GUI_TutorialEvent* event = GetEventFromID(CurrentEventID))
        event->Trigger();
    else
    {
        CurrentEventID = -1;
        BTutorialActive = false;
    }
}

bool GUI_Tutorial::IsButtonAllowed(const std::string& name) const
{
    return GUI_GetFeatureManager().IsButtonAllowed(name);
}

void GUI_Tutorial::Notify(const std::string& name)
{
    if (PendingNotificationName.empty() || PendingNotificationName != name)
        return;
    // Cleared before going on, because the next step's script may set its own wait and SetWait
    // asserts that none is pending.
    PendingNotificationName.clear();
    NextEvent();
}

bool GUI_Tutorial::SetWait(const std::string& name)
{
    if (name == NEXT_NAME)
    {
        GetDebug().Debug("Tutorial: a step may not wait for %s; the wait is not set", NEXT_NAME);
        return false;
    }
    GAssert(PendingNotificationName.empty(), __FILE__, __LINE__, "%s", "PendingNotificationName.empty()");
    PendingNotificationName = name;
    return true;
}

void GUI_Tutorial::WaitForAction(const std::string& name)
{
    SetWait(name);
}

void GUI_Tutorial::WaitForButton(const std::string& name)
{
    if (!SetWait(name))
        return;
    // The wait is already set and stays, even if no element has that name or it is no button.
    GUI_BaseElement* element = GUI_BaseElement::GetByName(name);
    if (!element)
        return;
    if (auto* button = dynamic_cast<GUI_ButtonBase*>(element))
        button->BEnabled = true;
    else
        GetDebug().Debug("Tutorial: %s is no button; nothing enabled", name.c_str());
}

void GUI_Tutorial::EndTutorial()
{
    // CurrentEventID may stay as it is: NextEvent stops at the cleared flag, and StartTutorial
    // sets the number anew.
    GUI_GetTutorialHighlighter().Clear();
    GUI_GetFeatureManager().EnableAll();
    PendingNotificationName.clear();
    BTutorialActive = false;
}

void GUI_Tutorial::QuitTutorial()
{
    // The page left open can still be closed by its Next button, but no further step follows.
    EndTutorial();
}

void GUI_Tutorial::CancelTutorial()
{
    // Closed first, so that a highlight or wait set by the finish script is cleared as well.
    GUI_TutorialWindow::Close();
    EndTutorial();
}

void GUI_TutorialEvent::Trigger()
{
    // The window comes first: creating it closes an earlier page, whose finish script thus runs
    // before this step's trigger script.
    GUI_TutorialWindow::Create(this);
    if (!OnTrigger.empty())
        SIM_GetScript().RunScript(OnTrigger);
    GUI_GetTutorial().SeeEvent(this);
}

void GUI_TutorialEvent::Finish()
{
    if (!OnFinish.empty())
        SIM_GetScript().RunScript(OnFinish);
}
