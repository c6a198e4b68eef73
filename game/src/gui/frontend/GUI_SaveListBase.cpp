#include "GUI_SaveListBase.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GFileList.h"
#include "GUI_SaveStripBase.h"
#include "GUI_ScrollingWindow.h"
#include "LibTextEngine.h"

#include <algorithm>

GUI_SaveListBase::GUI_SaveListBase()
{
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
}

GUI_SaveListBase::~GUI_SaveListBase()
{
    ClearIcons();
}

void GUI_SaveListBase::ClearIcons()
{
    // A placed strip is also a child: detached first, so that each is deleted once.
    for (GUI_SaveStripBase* strip : Strips)
    {
        RemoveChild(strip);
        delete strip;
    }
    Strips.clear();
}

void GUI_SaveListBase::Populate()
{
    ClearIcons();
    const std::string folder = GetGame().SaveDirectory;
    if (!folder.empty())
    {
        GFileList files;
        files.BFullPath = true;
        files.AddFiles(folder + "/*.xml");
        // The listing comes sorted by name, byte for byte.
        for (const std::string& path : files.Files)
        {
            // The listing matches without regard to case; the reader opens "<name>.xml" exactly.
            if (path.size() < 4 || path.compare(path.size() - 4, 4, ".xml") != 0)
                continue;
            if (Skips(path))
                continue;
            Strips.push_back(MakeStrip(path));
        }
    }
    ArrangeIcons();
}

int GUI_SaveListBase::Capacity() const
{
    int fitting = 0;
    for (int y = Inner.top; y < Inner.bottom - STRIP_HEIGHT; y += STRIP_HEIGHT)
        ++fitting;
    return fitting;
}

void GUI_SaveListBase::ArrangeIcons()
{
    for (GUI_SaveStripBase* strip : Strips)
        RemoveChild(strip);
    const int total = int(Strips.size());
    // A list that has become shorter (a save deleted) keeps no position past its new end.
    const int largest = std::max(0, total - Capacity());
    if (PScrollBar->GetScrollPos() > largest)
    {
        PScrollBar->SetMaxScrollPos(largest);
        PScrollBar->SetScrollPos(largest);
        PScrollBar->BChanged = false;
    }
    const int first = PScrollBar->GetScrollPos();
    float y = float(Inner.top);
    int fitting = 0;
    for (int i = first; i < total; ++i)
    {
        GUI_SaveStripBase* strip = Strips[size_t(i)];
        strip->SetPosition(float(Rect.left + INSET), y, float(Rect.right - STRIP_RIGHT),
                           y + float(STRIP_HEIGHT));
        strip->SetClipRect(Inner);
        strip->Resize();
        AddChild(strip);
        if (y < float(Inner.bottom - STRIP_HEIGHT))
            ++fitting;
        y += float(STRIP_HEIGHT);
    }
    PScrollBar->Setup(float(total), float(fitting));
    PScrollBar->SetMaxScrollPos(total - fitting);
}

void GUI_SaveListBase::Resize()
{
    Inner = RECT{Rect.left + INSET, Rect.top + INSET, Rect.right - INSET, Rect.bottom - INSET};
    PScrollBar->SetPosition(float(Rect.right - BAR_LEFT), float(Rect.top + BAR_INSET),
                            float(Rect.right - BAR_RIGHT), float(Rect.bottom - BAR_INSET));
    GUI_WindowBase::Resize();
    // At once, so that the strips stand where they are drawn before the next frame.
    PScrollBar->BChanged = false;
    ArrangeIcons();
}

void GUI_SaveListBase::Draw()
{
    if (!BVisible)
        return;
    if (PScrollBar->BChanged)
    {
        PScrollBar->BChanged = false;
        ArrangeIcons();
    }
    GEngine* engine = GEngine::GetEngine();
    engine->ClipViewport(Inner);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    // Strips placed wholly below the list are hidden by the clip anyway: not drawn at all.
    for (size_t i = 0; i < Children.size(); ++i)
        if (Children[i]->BVisible && Children[i]->Rect.top < Inner.bottom)
            Children[i]->Draw();
    GetTextEngine().ProcessTextQueue(-1);
    engine->RestoreViewport();
}
