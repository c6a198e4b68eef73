#pragma once
// The minister card: the minister's composed portrait stretched over the card, or the picture
// of an empty post, with the minister's name (and post) as a tooltip. The cabinet's posts, the
// selected post, the candidates and the policy window's minister panel show one.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_MinisterPortrait;
class GUI_Tooltip;
class SIM_Minister;

class GUI_Minister : public GUI_WindowBase
{
  public:
    // Null for an empty post.
    explicit GUI_Minister(SIM_Minister* minister);
    ~GUI_Minister() override;

    // A new minister, or null for an empty post (the last portrait is kept, unshown).
    void SetMinister(SIM_Minister* minister);
    void Draw() override;
    void Resize() override;

    // "Full name (post title)", or the full name alone for a minister without a post.
    static std::string TooltipFor(const SIM_Minister* minister);

    SIM_Minister* PMinister = nullptr;         // not owned
    GUI_Tooltip* PTooltip = nullptr;           // owned; null without a minister
    CTexturedSprite Placeholder;               // the empty post
    GUI_MinisterPortrait* PPortrait = nullptr; // owned, drawn by the card itself

    static constexpr const char* EMPTY_POST = "minister_unknown.jpg";
    static constexpr size_t MAX_TOOLTIP = 127;
};
