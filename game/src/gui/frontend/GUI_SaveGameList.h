#pragma once
// The save dialog's list of saves: every ".xml" file of the save folder, the smallest included.

#include "GUI_SaveListBase.h"

class GUI_SaveGameList : public GUI_SaveListBase
{
  protected:
    GUI_SaveStripBase* MakeStrip(const std::string& path) override;
};
