#pragma once
// The tutorial: its steps read from "data/tutorial.csv", the steps already seen (remembered in
// "tut_seen.ini" in the user folder) and the running chain of steps. A thread starts by the
// name of its first step; each step ends by its advisor window's Next button or by the click
// it waits for, and the chain goes on with the next number. Main thread only.

#include "GUI_Guide.h"

#include <string>
#include <vector>

class GUI_TutorialEvent
{
  public:
    // Opens the advisor window (closing any other), runs OnTrigger and marks the step seen.
    void Trigger();
    // Runs OnFinish; the advisor window's destructor calls it.
    void Finish();

    int ID = -1;
    std::string Name;
    std::string Title;
    std::string Text; // "<PRESIDENT>" stands for the mission's job title
    std::string OnFinish;
    float X = 0, Y = 0; // negative counts from the right or bottom edge
    std::string OnTrigger;
    bool BShowNext = false;
    bool BModal = false;
    int Width = 0;
    // Elements the page talks about, which it must leave uncovered besides those its script
    // highlights or waits for (the file's last column, names split by ';'; may be empty).
    std::vector<std::string> KeepClear;
};

// The framework's guide: its gate decides which buttons work, and each click is news to it.
class GUI_Tutorial : public GUI_Guide
{
  public:
    GUI_Tutorial() = default;
    ~GUI_Tutorial() override;
    GUI_Tutorial(const GUI_Tutorial&) = delete;
    GUI_Tutorial& operator=(const GUI_Tutorial&) = delete;

    // Reads the steps and the pages seen; at start-up and after the options' reset.
    void Initialise();
    void Clear();
    GUI_TutorialEvent* GetEventFromName(const std::string& name) const;
    GUI_TutorialEvent* GetEventFromID(int id) const;
    bool IsSeen(const std::string& name) const;
    // Appends the step to the seen list and rewrites the file.
    void SeeEvent(GUI_TutorialEvent* event);
    // Starts the thread of that first step unless it is unknown or seen.
    void StartTutorial(const std::string& name);
    void NextEvent();
    // A click on the element of that name: ends the step that waits for it.
    void Notify(const std::string& name) override;
    // The gate's answer (GUI_FeatureManager).
    bool IsButtonAllowed(const std::string& name) const override;
    void WaitForAction(const std::string& name);
    // Also enables the button of that name.
    void WaitForButton(const std::string& name);
    // From a script: the advisor window stays open.
    void QuitTutorial();
    // From the advisor window's Quit button: ends this thread; a later one whose first page is
    // unseen still starts.
    void CancelTutorial();

    // The file of the pages seen, in the user folder.
    static std::string SeenPath();

    std::vector<GUI_TutorialEvent*> Events; // owned
    std::vector<GUI_TutorialEvent*> SeenEvents;
    int CurrentEventID = -1;
    bool BTutorialActive = false;
    std::string PendingNotificationName;
    // The steps' file, relative to the game's folder; tests point it at a fixture.
    std::string FilePath = TUTORIAL_FILE;

    static constexpr const char* TUTORIAL_FILE = "data/tutorial.csv";
    static constexpr const char* SEEN_FILE = "tut_seen.ini";
    static constexpr const char* SEEN_SECTION = "seen";
    // The advisor window's own Next button; a step may not wait for it, since the click deletes
    // the window while the button is still being handled.
    static constexpr const char* NEXT_NAME = "TUTORIAL_NEXT";
    // A text longer than this is cut before and after the job title goes in.
    static constexpr size_t MAX_TEXT = 2047;

  private:
    void EndTutorial();
    void WriteSeen() const;
    bool SetWait(const std::string& name);
};

GUI_Tutorial& GUI_GetTutorial();
