#pragma once
// The load screen's list of saves: every ".xml" file of the save folder larger than 10 bytes.

#include "GUI_SaveListBase.h"

class GUI_LoadGameList : public GUI_SaveListBase
{
  public:
    // Shorter files hold no game.
    static constexpr unsigned SKIPPED_LENGTH = 10;

  protected:
    GUI_SaveStripBase* MakeStrip(const std::string& path) override;
    bool Skips(const std::string& path) const override;
};
