#include "GUI_VotingIntentions.h"

#include "GUI_PendingWindows.h"

void GUI_VotingIntentions::Create()
{
    GUI_PendingWindows::Note("GUI_VotingIntentions::Create");
}

void GUI_VotingIntentions::Close(unsigned long)
{
    GUI_PendingWindows::Note("GUI_VotingIntentions::Close");
}
