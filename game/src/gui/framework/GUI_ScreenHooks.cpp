/*
 * Passes the model's flag picture on to the screens' shared flag.
 */
#include "GUI_ScreenHooks.h"

#include "GUI_Flag.h"

void GUI_ScreenHooks::SetFlag(const std::string& picture)
{
    GUI_GetFlag().SetFlag(picture);
}
