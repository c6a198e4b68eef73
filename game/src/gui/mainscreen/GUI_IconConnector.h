#pragma once
// The lines of one icon's links. Its own issue builds them; until then an icon has no lines,
// so highlighting an icon highlights no other.

class GUI_IconBase;

class GUI_IconConnector
{
  public:
    explicit GUI_IconConnector(GUI_IconBase* icon) : PIcon(icon) {}
    virtual ~GUI_IconConnector() = default;
    GUI_IconConnector(const GUI_IconConnector&) = delete;
    GUI_IconConnector& operator=(const GUI_IconConnector&) = delete;

    void CreateTargets() {}
    void Draw() {}
    // Fades the lines in and highlights the icons at their ends.
    void Highlight() {}
    void UnHighlight() {}

    GUI_IconBase* PIcon = nullptr; // the owner
    bool BHighlight = false;
};
