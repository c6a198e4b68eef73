#pragma once
// The tutorial: its steps and the pages already seen. The front-end's issue fills it in.

#include <string>

class GUI_Tutorial
{
  public:
    // Reads the steps and the pages seen; once, at start-up.
    void Initialise() {}
    void Notify(const std::string& name) {}
    void StartTutorial(const std::string& name) {}
};

GUI_Tutorial& GUI_GetTutorial();
