/*
 * Draws a stretchable frame as nine textured quads, with an optional shadow that is a second
 * instance of the same class. SetPosition places the quads of both, and Draw gathers them into the
 * shared vertex buffer and flushes it once for the shadow and once for the frame. DrawBeneath and
 * OpaqueCentre serve a caller that keeps a picture under the windows: the first draws the frame
 * early and makes the next Draw skip its quads, the second tells which area the centre hides
 * completely.
 */
#include "GUI_WindowBackground.h"

#include "GEngine.h"
#include "GVertexBuffer.h"

#include <cmath>

GUI_WindowBackground::GUI_WindowBackground()
{
    for (int i = 0; i < CELL_COUNT; ++i)
        Cells[i].SetUV(GRID_CELLS, GRID_CELL[i]);
}

GUI_WindowBackground::~GUI_WindowBackground()
{
    delete PShadow;
}

void GUI_WindowBackground::SetTexture(const char* name)
{
    Texture.SetTexture(name ? name : "");
}

void GUI_WindowBackground::SetTexture(GUI_TextureCache::TEXTURECACHE_ID id)
{
    SetTexture(GUI_GetTextureCache().Textures[id].GetTextureName().c_str());
}

void GUI_WindowBackground::SetColor(const LibColor& colour)
{
    for (BaseSprite& cell : Cells)
        cell.SetVertexColor(colour.Packed());
}

void GUI_WindowBackground::AddShadow()
{
    // Any earlier shadow is replaced. The new one gets its place from SetPosition, so call that
    // afterwards; it needs no texture, as Draw binds this frame's own for both.
    delete PShadow;
    PShadow = new GUI_WindowBackground;
    for (BaseSprite& cell : PShadow->Cells)
        cell.SetVertexColor(SHADOW_COLOUR);
}

void GUI_WindowBackground::SetPosition(RECT rect, float border, bool drawCentre)
{
    Position = rect;
    if (PShadow)
    {
        RECT moved{rect.left + SHADOW_OFFSET, rect.top + SHADOW_OFFSET, rect.right + SHADOW_OFFSET,
                   rect.bottom + SHADOW_OFFSET};
        PShadow->SetPosition(moved, border, false);
    }
    BorderWidth = border;
    BDrawCentre = drawCentre;
    // Edges on pixel centres.
    const float x[ROWS + 1] = {
        float(rect.left) + 0.5f, float(static_cast<int>(float(rect.left) + border)) + 0.5f,
        float(static_cast<int>(float(rect.right) - border)) + 0.5f, float(rect.right) + 0.5f};
    const float y[ROWS + 1] = {
        float(rect.top) + 0.5f, float(static_cast<int>(float(rect.top) + border)) + 0.5f,
        float(static_cast<int>(float(rect.bottom) - border)) + 0.5f, float(rect.bottom) + 0.5f};
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < ROWS; ++column)
            Cells[row * ROWS + column].PlaceVerts(x[column], y[row], x[column + 1], y[row + 1]);
}

bool GUI_WindowBackground::OpaqueCentre(RECT& rect) const
{
    GEngine::ITexture* texture = Texture.GetTexture();
    if (!BDrawCentre || !texture || texture->Width == 0 || texture->Height == 0)
        return false;
    // Vertices 0 and 3 are opposite corners, top left and bottom right, so those two give the
    // whole extent on screen and in the texture.
    const BaseSprite& centre = Cells[CENTRE];
    for (const _D3DTLVERTEX& v : centre.vertices)
        if ((v.diffuse >> 24) != 0xFF)
            return false;
    const float width = float(texture->Width), height = float(texture->Height);
    const float left = centre.vertices[0].x, top = centre.vertices[0].y;
    const float right = centre.vertices[3].x, bottom = centre.vertices[3].y;
    const float u0 = centre.vertices[0].u * width, u1 = centre.vertices[3].u * width;
    const float v0 = centre.vertices[0].v * height, v1 = centre.vertices[3].v * height;
    // Made smaller, a mipmap level would mix in texels from beyond the cell.
    if (right - left < u1 - u0 || bottom - top < v1 - v0)
        return false;
    // The cell's texels and one more on each side, which a sample on its edge may take.
    if (!GEngine::GetEngine()->TexelsOpaque(texture, int(std::floor(u0)) - 1, int(std::floor(v0)) - 1,
                                            int(std::ceil(u1)), int(std::ceil(v1))))
        return false;
    // Rounded inwards, so that partly covered pixels are left out: edges at 42.5 and 78.5 give 43
    // and 78. A centre that shrinks to nothing this way returns false.
    rect = RECT{int32_t(std::ceil(left)), int32_t(std::ceil(top)), int32_t(std::floor(right)),
                int32_t(std::floor(bottom))};
    return rect.right > rect.left && rect.bottom > rect.top;
}

void GUI_WindowBackground::DrawBeneath()
{
    // Has to be cleared before Draw, which would otherwise return early without drawing, and set
    // again after it, since it is meant for the owner's next call.
    BDrawnBeneath = false; // one its owner did not draw since
    Draw();
    BDrawnBeneath = true;
}

void GUI_WindowBackground::Draw()
{
    GEngine* engine = GEngine::GetEngine();
    // Blend mode and texture are set ahead of the early return, so both paths leave them the same
    // for the owner.
    engine->SetNormalBlendMode();
    Texture.Set();
    if (BDrawnBeneath)
    {
        // The state the drawing leaves, for what the owner draws next.
        BDrawnBeneath = false;
        engine->SetLinearFilter();
        return;
    }
    if (PShadow)
    {
        // The bias selects smaller, blurrier mipmap levels, which softens the shadow. The buffer
        // must be flushed before the bias goes back to 0, because DrawToVB just collects the
        // quads.
        engine->SetMipMapBias(SHADOW_BLUR_BIAS);
        for (int i = 0; i < CELL_COUNT; ++i)
            if (i != CENTRE || PShadow->BDrawCentre)
                PShadow->Cells[i].DrawToVB();
        GVertexBuffer::GlobalVB.DrawCopiedIn();
        engine->SetMipMapBias(0);
    }
    for (int i = 0; i < CELL_COUNT; ++i)
        if (i != CENTRE || BDrawCentre)
            Cells[i].DrawToVB();
    engine->SetPointFilter();
    GVertexBuffer::GlobalVB.DrawCopiedIn();
    engine->SetLinearFilter();
}
