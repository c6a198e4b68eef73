/*
 * Runs a scroll bar, vertical or horizontal, whose position counts whole steps from 0 to
 * MaxPosition. Arrows, track clicks, the wheel and SetScrollPos change the position directly,
 * while a drag begun in CheckClick is followed at each Draw. DrawBar lays out the arrows, track
 * and thumb anew each time and records the click areas, so CheckClick tests against the bar as
 * last drawn. Setup gives the content and page sizes that set the thumb's length; SetMaxScrollPos
 * gives the limit separately, and the owner has to keep the two in step.
 */
#include "GUI_ScrollingWindow.h"

#include "GUI_InputManager.h"
#include "GUI_ScrollButton.h"
#include "GUI_Sounds.h"

#include <algorithm>

namespace
{
// Start, middle and end lie side by side in one picture, so a range of u at full height picks out
// one of them.
void Piece(CTexturedSprite& sprite, const char* picture, float u0, float u1)
{
    sprite.SetTexture(picture);
    sprite.SetUV(u0, 0.0f, u1, 1.0f);
}

// A piece of the given length along the bar and thickness across it, centred there.
void Place(CTexturedSprite& sprite, float length, float thickness, float x, float y)
{
    // On a short bar the middle piece's length can come out negative; it is then drawn with no
    // width.
    sprite.width = std::max(0.0f, length);
    sprite.height = thickness;
    sprite.PlaceLocal(x, y);
}

// Neighbouring areas are cut from the same float edge, so they truncate to the same pixel and meet
// without a gap.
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

    // The pieces are drawn lying along a horizontal bar; turning them lets the vertical bar use
    // the same pictures, with a sprite's width still running along the bar.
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
    // Only the limit changes here. A position now beyond it stays until a later scroll down, drag
    // or new SetScrollPos brings it within range.
    MaxPosition = std::max(n, 0);
}

void GUI_ScrollingWindow::SetScrollPos(int n)
{
    // Setting the current position again raises no change flag. Other values are held to
    // 0..MaxPosition, so 9 with a maximum of 5 gives 5.
    if (n == Position)
        return;
    BChanged = true;
    Position = std::max(0, std::min(n, MaxPosition));
}

void GUI_ScrollingWindow::ScrollUp()
{
    // At the limit there is neither a sound nor a change flag; ScrollDown does the same at its
    // end.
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
    // The bar's own wheel handling needs the pointer over the bar. GUI_ScrollList calls ScrollUp
    // and ScrollDown directly, so its wheel works without that.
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
    // The pieces are not placed here, since DrawBar works them out from the rectangle at each
    // draw.
    BChanged = true;
    GUI_WindowBase::Resize();
}

bool GUI_ScrollingWindow::CheckClick(float x, float y)
{
    if (!BVisible)
        return false;
    // The arrows come first because a vertical bar's track areas run on beneath them; testing the
    // areas first would take the arrows' clicks.
    if (GUIButtonList::CheckClick())
        return true;
    if (MaxPosition <= 0)
        return false;
    const POINT point{int(x), int(y)};
    bool taken = false;
    // PtInRect leaves out the right and bottom edges, so a point where track and thumb meet
    // belongs to one area only.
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
        // The grab point is kept relative to the thumb's top for a vertical bar and its centre for
        // a horizontal one, the same points FollowDrag measures from, so the thumb does not jump
        // when seized. A grab alone leaves taken false.
        BDragging = true;
        GrabOffsetY = y - float(ThumbArea.top);
        GrabOffsetX = x - float((ThumbArea.left + ThumbArea.right) / 2);
    }
    return taken;
}

bool GUI_ScrollingWindow::TooShort() const
{
    // Each arrow is as long as the bar is thick, so a bar 20 thick has track left only when it is
    // longer than 40. FollowDrag relies on this to keep its divisor above 0.
    return Vertical() ? Height <= 2 * Width : Width <= 2 * Height;
}

void GUI_ScrollingWindow::FollowDrag()
{
    if (!BDragging)
        return;
    // The button's state is read at each draw, so letting go anywhere ends the drag.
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
    // The offset's share of the track becomes the same share of the content: 40 pixels along a
    // track of 200 with 50 rows gives row 10. The clamp stops it at the last position, and the
    // cast drops the fraction.
    const float wanted = offset / track * ContentSize;
    const int position = int(std::clamp(wanted, 0.0f, float(MaxPosition)));
    if (position != Position)
        BChanged = true;
    Position = position;
}

void GUI_ScrollingWindow::ThumbPlace(float along, float thickness, float& length, float& centre) const
{
    // ContentSize has to be above 0 here, which DrawBar checks before calling.
    const float share = std::clamp(PageSize / ContentSize, 0.0f, 1.0f);
    // With nowhere to scroll the thumb lies at the start.
    const float place = MaxPosition > 0 ? std::clamp(float(Position) / float(MaxPosition), 0.0f, 1.0f) : 0.0f;
    const float track = along - 2 * thickness;
    // For a bar 240 long and 20 thick the track is 200; 10 rows of 50 in view make the thumb 40
    // long, unless the minimum is longer.
    length = std::max(MIN_THUMB_THICKNESSES * thickness, track * share);
    // The first term is the centre of a thumb touching the start arrow, and the rest moves it
    // through the free track. With that thumb of 40, position 20 of 40 gives 40 + 0.5 * 160 = 120,
    // the middle of the bar. The result counts from the bar's start, which the caller adds.
    centre = (2 * thickness + length) / 2 + place * (track - length);
}

void GUI_ScrollingWindow::DrawBar()
{
    // The bar in its own terms: "along" runs from the start arrow to the end one, "across"
    // through its thickness. The vertical bar is the horizontal one with x and y swapped.
    const bool vertical = Vertical();
    const float start = float(vertical ? Rect.top : Rect.left),
                end = float(vertical ? Rect.bottom : Rect.right);
    const float side0 = float(vertical ? Rect.left : Rect.top),
                side1 = float(vertical ? Rect.right : Rect.bottom);
    const float along = float(vertical ? Height : Width), thickness = float(vertical ? Width : Height);
    const float across = (side0 + side1) / 2;
    const auto place = [&](CTexturedSprite& sprite, float length, float at)
    {
        if (vertical)
            Place(sprite, length, thickness, across, at);
        else
            Place(sprite, length, thickness, at, across);
    };
    const auto span = [&](GUI_ScrollButton* button, float from, float to)
    {
        if (vertical)
            button->SetPosition(side0, from, side1, to);
        else
            button->SetPosition(from, side0, to, side1);
    };
    const auto area = [&](float from, float to)
    { return vertical ? Truncated(side0, from, side1, to) : Truncated(from, side0, to, side1); };
    span(PUpButton, start, start + thickness);
    span(PDownButton, end - thickness, end);

    const float trackStart = start + thickness, trackEnd = end - thickness,
                trackLength = trackEnd - trackStart;
    const float seam = vertical ? VERTICAL_TRACK_OVERLAP : 0.0f;
    place(TrackStart, thickness, trackStart + thickness / 2);
    // The two end pieces take one thickness each and the middle the rest: 160 of a 200 track at
    // thickness 20, plus the overlap on a vertical bar.
    place(TrackMiddle, trackLength + seam - 2 * thickness, (trackStart + trackEnd) / 2);
    place(TrackEnd, thickness, trackEnd - thickness / 2);
    TrackStart.Draw();
    TrackMiddle.Draw();
    TrackEnd.Draw();
    // The horizontal bar's arrows lie under its thumb, the vertical bar's over it.
    if (!vertical)
        DrawButtons();

    // Content of 0, as before any Setup with rows, shows no thumb and avoids dividing by it.
    if (ContentSize > 0)
    {
        float length, centre;
        ThumbPlace(along, thickness, length, centre);
        centre += start;
        const float middle = std::max(0.0f, length - 2 * thickness);
        place(ThumbStart, thickness, centre - middle / 2 - thickness / 2);
        place(ThumbMiddle, middle, centre);
        place(ThumbEnd, thickness, centre + middle / 2 + thickness / 2);
        ThumbStart.Draw();
        ThumbEnd.Draw();
        ThumbMiddle.Draw();
        // The click areas use the thumb's computed length, so the track areas end exactly where
        // the thumb area begins.
        const float thumbStart = centre - length / 2, thumbEnd = centre + length / 2;
        // The vertical bar's track areas reach under its arrows, which take their clicks first.
        StartArea = area(vertical ? start : trackStart, thumbStart);
        EndArea = area(thumbEnd, vertical ? end : trackEnd);
        ThumbArea = area(thumbStart, thumbEnd);
    }
    else
    {
        // An area that ends where it starts holds no point, so clicks on the track do nothing.
        StartArea = EndArea = area(trackStart, trackStart);
    }
    if (vertical)
        DrawButtons();
}

void GUI_ScrollingWindow::Draw()
{
    // The drag is applied first so that the thumb and the click areas are drawn at the position
    // the pointer has just chosen.
    FollowDrag();
    DrawBar();
}
