#include "GUI_ScrollingWindow.h"

#include "GUI_InputManager.h"
#include "GUI_ScrollButton.h"
#include "GUI_Sounds.h"

#include <algorithm>

namespace
{
void Piece(CTexturedSprite& sprite, const char* picture, float u0, float u1)
{
    sprite.SetTexture(picture);
    sprite.SetUV(u0, 0.0f, u1, 1.0f);
}

// A piece of the given length along the bar and thickness across it, centred there.
void Place(CTexturedSprite& sprite, float length, float thickness, float x, float y)
{
    sprite.width = std::max(0.0f, length);
    sprite.height = thickness;
    sprite.PlaceLocal(x, y);
}

RECT Truncated(float left, float top, float right, float bottom)
{
    return RECT{int(left), int(top), int(right), int(bottom)};
}
} // namespace

GUI_ScrollingWindow::GUI_ScrollingWindow(STYLE style) : Style(style)
{
    Piece(TrackStart, TRACK_PICTURE, START_U0, START_U1);
    Piece(TrackMiddle, TRACK_PICTURE, MIDDLE_U0, MIDDLE_U1);
    Piece(TrackEnd, TRACK_PICTURE, END_U0, END_U1);
    Piece(ThumbStart, THUMB_PICTURE, START_U0, START_U1);
    Piece(ThumbEnd, THUMB_PICTURE, END_U0, END_U1);
    Piece(ThumbMiddle, THUMB_PICTURE, MIDDLE_U0, MIDDLE_U1);

    // The picture points to the start; the end's arrow is its mirror image.
    PDownButton = new GUI_ScrollButton(ARROW_PICTURE, ARROW_HIGHLIGHT_PICTURE, false);
    PDownButton->Sprite.MirrorLeftRight();
    PDownButton->HighlightSprite.MirrorLeftRight();
    PUpButton = new GUI_ScrollButton(ARROW_PICTURE, ARROW_HIGHLIGHT_PICTURE, true);

    if (Vertical())
    {
        for (CTexturedSprite* sprite : {&TrackStart, &TrackMiddle, &TrackEnd, &ThumbStart, &ThumbEnd,
                                        &ThumbMiddle, &PDownButton->Sprite, &PDownButton->HighlightSprite,
                                        &PUpButton->Sprite, &PUpButton->HighlightSprite})
            sprite->angle = VERTICAL_ANGLE;
    }
    AddButton(PDownButton);
    AddButton(PUpButton);
}

void GUI_ScrollingWindow::Setup(float content, float page)
{
    ContentSize = content;
    PageSize = page;
}

void GUI_ScrollingWindow::SetMaxScrollPos(int n)
{
    MaxPosition = std::max(n, 0);
}

void GUI_ScrollingWindow::SetScrollPos(int n)
{
    if (n == Position)
        return;
    BChanged = true;
    Position = std::max(0, std::min(n, MaxPosition));
}

void GUI_ScrollingWindow::ScrollUp()
{
    if (Position <= 0)
    {
        Position = 0;
        return;
    }
    --Position;
    BChanged = true;
    GUI_GetSounds().PlayGUISound(SOUND_SCROLL, 1.0f);
}

void GUI_ScrollingWindow::ScrollDown()
{
    if (Position >= MaxPosition)
    {
        Position = MaxPosition;
        return;
    }
    ++Position;
    BChanged = true;
    GUI_GetSounds().PlayGUISound(SOUND_SCROLL, 1.0f);
}

void GUI_ScrollingWindow::MouseWheelUp()
{
    if (MouseInside())
        ScrollUp();
}

void GUI_ScrollingWindow::MouseWheelDown()
{
    if (MouseInside())
        ScrollDown();
}

void GUI_ScrollingWindow::Resize()
{
    BChanged = true;
    GUI_WindowBase::Resize();
}

bool GUI_ScrollingWindow::CheckClick(float x, float y)
{
    if (!BVisible)
        return false;
    if (GUIButtonList::CheckClick())
        return true;
    if (MaxPosition <= 0)
        return false;
    const POINT point{int(x), int(y)};
    bool taken = false;
    if (PtInRect(&StartArea, point))
    {
        ScrollUp();
        taken = true;
    }
    else if (PtInRect(&EndArea, point))
    {
        ScrollDown();
        taken = true;
    }
    if (PtInRect(&ThumbArea, point))
    {
        BDragging = true;
        GrabOffsetY = y - float(ThumbArea.top);
        GrabOffsetX = x - float((ThumbArea.left + ThumbArea.right) / 2);
    }
    return taken;
}

bool GUI_ScrollingWindow::TooShort() const
{
    return Vertical() ? Height <= 2 * Width : Width <= 2 * Height;
}

void GUI_ScrollingWindow::FollowDrag()
{
    if (!BDragging)
        return;
    if (!GUI_GetInput().BLeftDown)
    {
        BDragging = false;
        return;
    }
    // No room to move the thumb in: the position stays.
    if (TooShort())
        return;
    const float w = float(Width), h = float(Height);
    float offset, track;
    if (Vertical())
    {
        // The thumb's top edge, measured from the track's start.
        float m =
            std::clamp(GUI_GetInput().MouseY - GrabOffsetY, float(Rect.top) + w, float(Rect.bottom) - w);
        offset = m - (float(Rect.top) + w);
        track = h - 2 * w;
    }
    else
    {
        // The thumb's centre, measured from the track's start.
        float m =
            std::clamp(GUI_GetInput().MouseX - GrabOffsetX, float(Rect.left) + h, float(Rect.right) - h);
        offset = m - (float(Rect.left) + h);
        track = w - 2 * h;
    }
    const float wanted = offset / track * ContentSize;
    const int position = int(std::clamp(wanted, 0.0f, float(MaxPosition)));
    if (position != Position)
        BChanged = true;
    Position = position;
}

void GUI_ScrollingWindow::ThumbPlace(float along, float thickness, float& length, float& centre) const
{
    const float share = std::clamp(PageSize / ContentSize, 0.0f, 1.0f);
    // With nowhere to scroll the thumb lies at the start.
    const float place = MaxPosition > 0 ? std::clamp(float(Position) / float(MaxPosition), 0.0f, 1.0f) : 0.0f;
    const float track = along - 2 * thickness;
    length = std::max(MIN_THUMB_THICKNESSES * thickness, track * share);
    centre = (2 * thickness + length) / 2 + place * (track - length);
}

void GUI_ScrollingWindow::DrawVertical()
{
    const float left = float(Rect.left), top = float(Rect.top), right = float(Rect.right),
                bottom = float(Rect.bottom);
    const float w = float(Width), h = float(Height), x = (left + right) / 2;
    PUpButton->SetPosition(left, top, right, top + w);
    PDownButton->SetPosition(left, bottom - w, right, bottom);

    const float trackTop = top + w, trackBottom = bottom - w, trackLength = trackBottom - trackTop;
    Place(TrackStart, w, w, x, trackTop + w / 2);
    Place(TrackMiddle, trackLength + 2 - 2 * w, w, x, (trackTop + trackBottom) / 2);
    Place(TrackEnd, w, w, x, trackBottom - w / 2);
    TrackStart.Draw();
    TrackMiddle.Draw();
    TrackEnd.Draw();

    if (ContentSize > 0)
    {
        float length, centre;
        ThumbPlace(h, w, length, centre);
        centre += top;
        const float middle = std::max(0.0f, length - 2 * w);
        Place(ThumbStart, w, w, x, centre - middle / 2 - w / 2);
        Place(ThumbMiddle, middle, w, x, centre);
        Place(ThumbEnd, w, w, x, centre + middle / 2 + w / 2);
        ThumbStart.Draw();
        ThumbEnd.Draw();
        ThumbMiddle.Draw();
        const float thumbTop = centre - length / 2, thumbBottom = centre + length / 2;
        StartArea = Truncated(left, top, right, thumbTop);
        EndArea = Truncated(left, thumbBottom, right, bottom);
        ThumbArea = Truncated(left, thumbTop, right, thumbBottom);
    }
    else
    {
        StartArea = EndArea = Truncated(left, trackTop, right, trackTop);
    }
    DrawButtons();
}

void GUI_ScrollingWindow::DrawHorizontal()
{
    const float left = float(Rect.left), top = float(Rect.top), right = float(Rect.right),
                bottom = float(Rect.bottom);
    const float w = float(Width), h = float(Height), y = (top + bottom) * 0.5f;
    PUpButton->SetPosition(left, top, left + h, bottom);
    PDownButton->SetPosition(right - h, top, right, bottom);

    const float trackLeft = left + h, trackRight = right - h, trackLength = trackRight - trackLeft;
    Place(TrackStart, h, h, trackLeft + h / 2, y);
    Place(TrackMiddle, trackLength - 2 * h, h, (trackLeft + trackRight) / 2, y);
    Place(TrackEnd, h, h, trackRight - h / 2, y);
    TrackStart.Draw();
    TrackMiddle.Draw();
    TrackEnd.Draw();
    DrawButtons();

    if (ContentSize > 0)
    {
        float length, centre;
        ThumbPlace(w, h, length, centre);
        centre += left;
        const float middle = std::max(0.0f, length - 2 * h);
        Place(ThumbStart, h, h, centre - middle / 2 - h / 2, y);
        Place(ThumbMiddle, middle, h, centre, y);
        Place(ThumbEnd, h, h, centre + middle / 2 + h / 2, y);
        ThumbStart.Draw();
        ThumbEnd.Draw();
        ThumbMiddle.Draw();
        const float thumbLeft = centre - length / 2, thumbRight = centre + length / 2;
        StartArea = Truncated(trackLeft, top, thumbLeft, bottom);
        EndArea = Truncated(thumbRight, top, trackRight, bottom);
        ThumbArea = Truncated(thumbLeft, top, thumbRight, bottom);
    }
    else
    {
        StartArea = EndArea = Truncated(left, top, right, top);
    }
}

void GUI_ScrollingWindow::Draw()
{
    FollowDrag();
    if (Vertical())
        DrawVertical();
    else
        DrawHorizontal();
}
