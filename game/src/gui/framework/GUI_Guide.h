#pragma once
// What the framework's buttons and windows ask of the guide that leads a first game (the
// tutorial, which stands above the framework): whether a button may be used now, and news of
// each element the player clicks. Without a guide every button works and nobody listens.

#include <string>

class GUI_Guide
{
  public:
    virtual ~GUI_Guide() = default;
    virtual bool IsButtonAllowed(const std::string& name) const { return true; }
    virtual void Notify(const std::string& name) {}
};

GUI_Guide& GUI_GetGuide();
// Installs the guide (null puts the silent one back); the caller keeps it alive.
void GUI_SetGuide(GUI_Guide* guide);
