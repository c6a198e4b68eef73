/*
 * Forwards each call to the static function of the same name in GUI_PleaseWait, keeping no state.
 */
#include "GUI_PleaseWaitHooks.h"

#include "GUI_PleaseWait.h"

void GUI_PleaseWaitHooks::Create()
{
    GUI_PleaseWait::Create();
}

void GUI_PleaseWaitHooks::SetText(const std::string& text)
{
    GUI_PleaseWait::SetText(text);
}

void GUI_PleaseWaitHooks::Close()
{
    GUI_PleaseWait::Close();
}
