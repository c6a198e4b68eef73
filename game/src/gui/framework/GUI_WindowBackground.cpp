#include "GUI_WindowBackground.h"

#include "GEngine.h"
#include "GVertexBuffer.h"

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

void GUI_WindowBackground::DrawBeneath()
{
    BDrawnBeneath = false; // one its owner did not draw since
    Draw();
    BDrawnBeneath = true;
}

void GUI_WindowBackground::Draw()
{
    GEngine* engine = GEngine::GetEngine();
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
