/*
 * Shows one soundbyte as a card, with a picture between the target voter and its gain arrows on
 * the left and the opposing voter and its loss arrows on the right. The constructor creates the
 * parts the soundbyte calls for, Resize fits them into the card, and Draw colours and shades them
 * by style and selection. CheckClick toggles BSelected, and both it and Draw ask the list window
 * how many cards are selected to apply the same limit. A null soundbyte gives an empty card
 * without picture, voters or arrows.
 */
#include "GUI_SoundByte.h"

#include "GUI_ShaderManager.h"
#include "GUI_SoundByteVoter.h"
#include "GUI_SoundbyteList.h"
#include "GUI_Sounds.h"
#include "SIM_Soundbyte.h"

#include <algorithm>

namespace
{
const LibColor GREY(110, 110, 110, 255);
const LibColor BLUE(44, 158, 255, 255);
const LibColor EMPTY(170, 170, 170, 200);

// Mirroring swaps the left and right texture coordinates, so one picture serves both sides.
void SetUpArrows(CTexturedSprite* arrows, int count, bool mirrored, const LibColor& colour)
{
    for (int i = 0; i < count; ++i)
    {
        arrows[i].SetTexture(GUI_SoundByte::ARROW_PICTURE);
        if (mirrored)
            arrows[i].SetUV(1, 0, 0, 1);
        else
            arrows[i].SetUV(0, 0, 1, 1);
        arrows[i].SetVertexColor(colour);
        arrows[i].width = float(GUI_SoundByte::ARROW);
        arrows[i].height = float(GUI_SoundByte::ARROW);
        arrows[i].angle = GUI_SoundByte::ARROW_ANGLE;
    }
}

// Strengths are whole numbers 1 to 3; anything else from a save is kept within the sprites.
int ArrowCount(float strength)
{
    return std::clamp(int(strength), 0, GUI_SoundByte::MAX_ARROWS);
}

void StackArrows(CTexturedSprite* arrows, int count, float x, float cy)
{
    // The stack is centred on cy: one arrow sits at cy, two at half an arrow above and below it,
    // three at cy and one whole arrow to either side.
    for (int i = 0; i < count; ++i)
        arrows[i].PlaceLocal(x, cy - float(count - 1) * (float(GUI_SoundByte::ARROW) / 2) +
                                    float(i) * float(GUI_SoundByte::ARROW));
}
} // namespace

GUI_SoundByte::GUI_SoundByte(SIM_Soundbyte* soundbyte, STYLE style) : PSoundbyte(soundbyte), Style(style)
{
    Background.SetTexture(BACKGROUND);
    // Leaving early keeps the soundbyte from being read; the other methods test PSoundbyte before
    // they touch the picture or the arrows.
    if (!PSoundbyte)
    {
        Background.SetColor(EMPTY);
        return;
    }
    if (PSoundbyte->PTarget)
    {
        PGroupVoter = AddNewChild<GUI_SoundByteVoter>(PSoundbyte->PTarget);
        GroupArrowCount = ArrowCount(PSoundbyte->PositiveStrength);
        SetUpArrows(GroupArrows, GroupArrowCount, false, GAIN_ARROW);
    }
    if (PSoundbyte->POpposite)
    {
        POppositeVoter = AddNewChild<GUI_SoundByteVoter>(PSoundbyte->POpposite);
        OppositeArrowCount = ArrowCount(PSoundbyte->NegativeStrength);
        SetUpArrows(OppositeArrows, OppositeArrowCount, true, LOSS_ARROW);
    }
    Picture.SetTexture(PICTURE);
    Picture.SetVertexColor(GREY);
}

GUI_SoundByte::~GUI_SoundByte() = default;

void GUI_SoundByte::Initialise()
{
    if (PSoundbyte)
    {
        ClearButtons();
        if (PGroupVoter)
            PGroupVoter->Resize();
        if (POppositeVoter)
            POppositeVoter->Resize();
        Picture.width = float(PICTURE_W);
        // The height is set here and nowhere else; Resize changes just the width and the visible
        // part of the texture.
        Picture.height = float(PICTURE_H);
        Picture.SetUV(0, 0, 1, 1);
    }
    Resize();
}

void GUI_SoundByte::Resize()
{
    ClientRect = {Rect.left, Rect.top, Rect.right - RIGHT_GAP, Rect.bottom};
    const RECT& in = ClientRect;
    if (PSoundbyte)
    {
        const float s = float(Rect.bottom - Rect.top - HEAD_MARGIN);
        const float h = s * 0.5f;
        const float cy = (Rect.top + Rect.bottom) * 0.5f;
        // left and right bound the room for the picture. They start at the card's edges and move
        // inwards past each voter and its arrows, so a card with one voter gives the picture the
        // space of the missing side.
        float left = float(in.left + EDGE);
        if (PGroupVoter)
        {
            PGroupVoter->SetPosition(float(in.left + EDGE), cy - h, float(in.left) + s, cy + h);
            // Read back from the voter's own rectangle, so the voter must be positioned first.
            const float x0 = float(PGroupVoter->Rect.right + EDGE);
            StackArrows(GroupArrows, GroupArrowCount, x0 + ARROW / 2, cy);
            left = x0 + ARROW + EDGE;
        }
        float right = float(in.right - EDGE);
        if (POppositeVoter)
        {
            POppositeVoter->SetPosition(float(in.right) - s - EDGE, cy - h, float(in.right), cy + h);
            const float x1 = float(POppositeVoter->Rect.left - EDGE);
            StackArrows(OppositeArrows, OppositeArrowCount, x1 - ARROW / 2, cy);
            right = x1 - ARROW - EDGE;
        }
        // On a very narrow card the two sides can meet or cross, which would otherwise give a
        // negative width.
        const float w = std::max(0.0f, right - left);
        // A card laid out again after it was narrower gets its whole picture back.
        if (w < float(PICTURE_W))
        {
            Picture.width = w;
            // The middle of the picture, as wide as the card leaves.
            const float half = w / (2.0f * float(PICTURE_W));
            // With w at half of PICTURE_W, half is 0.25 and the texture runs from 0.25 to 0.75:
            // the picture is cropped at its own scale, not squeezed.
            Picture.SetUV(0.5f - half, 0, 0.5f + half, 1);
        }
        else
        {
            Picture.width = float(PICTURE_W);
            Picture.SetUV(0, 0, 1, 1);
        }
        Picture.PlaceLocal((left + right) * 0.5f, cy + PICTURE_DROP);
    }
    Background.SetPosition(ClientRect, BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_SoundByte::Draw()
{
    if (!BVisible)
        return;
    bool shaded = false;
    // Selected and chart cards take this branch before the limit is tested, so they stay visible
    // when the list is full.
    if (BSelected || Style == STYLE_CHART)
        Picture.SetVertexColor(BLUE);
    else
    {
        // Once the limit is reached, the unselected cards draw nothing until a selected one is
        // released.
        if (GUI_SoundbyteList::PTheWindow && GUI_SoundbyteList::PTheWindow->CountSelected() >= MAX_SELECTED)
            return;
        Picture.SetVertexColor(GREY);
        // An unselected card is shaded except while the pointer is over it.
        shaded = !MouseInside();
    }
    if (shaded)
        GUI_GetShaderManager().StartShader(SHADER);
    Background.Draw();
    if (PSoundbyte)
    {
        Picture.Draw();
        for (int i = 0; i < GroupArrowCount; ++i)
            GroupArrows[i].Draw();
        for (int i = 0; i < OppositeArrowCount; ++i)
            OppositeArrows[i].Draw();
    }
    DrawChildren();
    DrawButtons();
    // Both early returns come before StartShader, so a started shader is ended here.
    if (shaded)
        GUI_GetShaderManager().EndShader(SHADER);
}

void GUI_SoundByte::ProcessInput()
{
    if (BVisible && Style == STYLE_LIST && MouseInside())
        SetCursorClickable();
    GUI_WindowBase::ProcessInput();
}

// The result tells whether the click fell on this visible card, not whether the selection changed:
// a chart card, or an unselected one at the limit, returns true and stays as it was.
bool GUI_SoundByte::CheckClick(float x, float y)
{
    if (!BVisible || !PtInside(x, y))
        return false;
    if (Style == STYLE_CHART)
        return true;
    // Deselecting ignores the limit, so a full list can be changed by releasing a card first.
    if (BSelected)
    {
        BSelected = false;
        GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    }
    else if (!GUI_SoundbyteList::PTheWindow || GUI_SoundbyteList::PTheWindow->CountSelected() < MAX_SELECTED)
    {
        BSelected = true;
        GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    }
    return true;
}
