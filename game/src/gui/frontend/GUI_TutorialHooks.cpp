/*
 * Passes the model's tutorial calls on to the tutorial, the highlighter and the feature manager,
 * keeping no state of its own. Install must run before the model's calls can reach them.
 */
#include "GUI_TutorialHooks.h"

#include "GUI_FeatureManager.h"
#include "GUI_Tutorial.h"
#include "GUI_TutorialHighlighter.h"

void GUI_TutorialHooks::StartTutorial(const std::string& name)
{
    GUI_GetTutorial().StartTutorial(name);
}

void GUI_TutorialHooks::WaitForAction(const std::string& name)
{
    GUI_GetTutorial().WaitForAction(name);
}

void GUI_TutorialHooks::WaitForButton(const std::string& name)
{
    GUI_GetTutorial().WaitForButton(name);
}

void GUI_TutorialHooks::QuitTutorial()
{
    GUI_GetTutorial().QuitTutorial();
}

void GUI_TutorialHooks::ClearHighlight()
{
    GUI_GetTutorialHighlighter().Clear();
}

void GUI_TutorialHooks::Highlight(const std::string& name)
{
    // The name is a filter matched anywhere in an element's name; an empty one lifts the veil, as
    // ClearHighlight does.
    GUI_GetTutorialHighlighter().Highlight(name);
}

void GUI_TutorialHooks::SetFeatureEnabled(const std::string& name, bool enabled)
{
    GUI_GetFeatureManager().SetFeatureEnabled(name, enabled);
}

void GUI_TutorialHooks::AddAllowedButton(const std::string& name)
{
    GUI_GetFeatureManager().AddAllowedButton(name);
}

void GUI_TutorialHooks::ClearAllowedButtons()
{
    GUI_GetFeatureManager().ClearAllowedButtons();
}

void GUI_TutorialHooks::Install()
{
    // Static, because the model is given its address and uses it after this method returns.
    static GUI_TutorialHooks hooks;
    SIM_SetTutorialHooks(&hooks);
}
