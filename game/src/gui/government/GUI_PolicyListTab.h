#pragma once
// One department's tab along the top of the new-policies window: its name on a button frame,
// grey while chosen or under the pointer. A click shows the department's policies.

#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class SIM_PolicyGroup;

class GUI_PolicyListTab : public GUI_WindowBase
{
  public:
    explicit GUI_PolicyListTab(SIM_PolicyGroup* group);

    // Over the tab: the department becomes the window's own (taken also without a window).
    bool CheckClick(float x, float y) override;
    void Draw() override;
    // Crops the department's name to the tab.
    void Resize() override;

    SIM_PolicyGroup* PGroup; // not owned
    GUI_WindowBackground Background;
    std::string Caption;

    static constexpr int CAPTION_ROOM = 10, CAPTION_TOP = 2;
    static constexpr float BORDER = 8;
    static inline const LibColor CHOSEN{200, 200, 200, 255}, PLAIN{255, 255, 255, 255};
    static constexpr const char* ELEMENT_NAME = "NEWPOLICYTAB";
};
