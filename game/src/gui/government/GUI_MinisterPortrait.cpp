/*
 * Turns a portrait description into one finished sprite. SetMinister either binds the texture
 * already composed for the description, or loads the tinted layers and calls CacheSprite, which
 * draws them into the shared compositor and calls CombineSprite to merge its halves into the
 * minister's texture. Both steps read PSource and move render target 0, so SetMinister stores
 * PSource first and CacheSprite puts the old target back last. Draw uses nothing but the final
 * sprite and the widget's rectangle.
 */
#include "GUI_MinisterPortrait.h"

#include "GDebugEngine.h"
#include "GEngine.h"
#include "GShaderEffect.h"
#include "GUI_ShaderManager.h"
#include "SIM_MinisterPortrait.h"

#include <algorithm>

std::vector<GUI_MinisterPortrait*> GUI_MinisterPortrait::All;

namespace
{
constexpr const char* PORTRAIT_SOURCE = "game/src/GUI_MinisterPortrait";
// The centre of a SIZE-wide quad whose corner lies at the origin: 128.
constexpr float HALF = GUI_MinisterPortrait::SIZE * 0.5f;
} // namespace

GUI_MinisterPortrait::GUI_MinisterPortrait()
{
    All.push_back(this);
}

GUI_MinisterPortrait::~GUI_MinisterPortrait()
{
    All.erase(std::remove(All.begin(), All.end(), this), All.end());
    for (CTexturedSprite*& sprite : LayerSprites)
    {
        delete sprite;
        sprite = nullptr;
    }
    delete PFinalSprite;
    PFinalSprite = nullptr;
}

void GUI_MinisterPortrait::SetMinister(SIM_MinisterPortrait* portrait)
{
    GAssert(portrait != nullptr, PORTRAIT_SOURCE, __LINE__, "%s", "pp");
    if (!portrait)
        return;
    PSource = portrait;
    delete PFinalSprite;
    PFinalSprite = new CTexturedSprite;
    // The short path touches no layer sprites, so a widget that only meets cached portraits never
    // allocates one.
    if (portrait->BCached)
    {
        PFinalSprite->SetTexture(portrait->CachedFilename);
        return;
    }
    for (int i = 0; i < NUM_LAYERS; ++i)
    {
        if (portrait->Layers[i].empty())
        {
            // An older sprite of this layer stays allocated but takes no part.
            LayerPresent[i] = false;
            continue;
        }
        LayerPresent[i] = true;
        delete LayerSprites[i];
        CTexturedSprite* sprite = LayerSprites[i] = new CTexturedSprite;
        sprite->SetTexture(portrait->Layers[i]);
        sprite->SetVertexColor(portrait->Colours[i]);
        sprite->ResetMirrorLeftRight();
        if (portrait->BMirrored)
            sprite->MirrorLeftRight();
    }
    CacheSprite();
}

void GUI_MinisterPortrait::CacheSprite()
{
    GEngine* engine = GEngine::GetEngine();
    // Kept so that it can be bound again at the end; without it nothing is composed, as there
    // would be no target to return to.
    GEngine::IRenderTarget* pold = engine->GetCurrentRenderTarget(0);
    GAssert(pold != nullptr, PORTRAIT_SOURCE, __LINE__, "%s", "pold");
    // A name already registered (a composition of an earlier device) is logged by the engine
    // and drawn into again.
    engine->CreateRenderTarget(SIZE, SIZE, PSource->CachedFilename, true);
    GEngine::ITexture* ptex = engine->GetTexture(COMPOSITOR);
    GAssert(ptex != nullptr, PORTRAIT_SOURCE, __LINE__, "%s", "ptex");
    GEngine::IRenderTarget* compositor = pold && ptex ? ptex->GetRenderTarget() : nullptr;
    if (ptex)
        ptex->Release();
    if (compositor)
    {
        engine->SetCurrentRenderTarget(0, compositor);
        compositor->Release();
        // Texel for pixel: the layers are the compositor's size, each drawn once per pass.
        engine->SetModelViewIdentity();
        engine->ClearScreen(0);
        for (int pass = 0; pass < 2; ++pass)
        {
            if (pass == 1)
                engine->SetRenderState(GEngine::RS_DESTBLEND, 2); // added up: one
            // Index order is stacking order: in the first pass a later layer is blended over the
            // earlier ones.
            for (int i = 0; i < NUM_LAYERS; ++i)
            {
                if (!LayerPresent[i] || !LayerSprites[i])
                    continue;
                CTexturedSprite* sprite = LayerSprites[i];
                sprite->width = float(SIZE);
                sprite->height = float(SIZE);
                // PlaceLocal takes the centre: x is 128 in the first pass and 128 + 256 = 384 in
                // the second, so the quads cover 0 to 256 and 256 to 512 without overlapping.
                sprite->PlaceLocal(HALF + float(pass * SIZE), HALF);
                sprite->Draw();
            }
        }
        engine->SetRenderState(GEngine::RS_DESTBLEND, 6); // back to one minus source alpha
        CombineSprite();
        engine->RestoreModelViewOffset();
        engine->SetCurrentRenderTarget(0, pold);
    }
    if (pold)
        pold->Release();
    PFinalSprite->SetTexture(PSource->CachedFilename);
    PSource->BCached = true;
}

// Relies on the identity transform set by CacheSprite, and leaves target 0 on the minister's
// texture for the caller to restore.
void GUI_MinisterPortrait::CombineSprite()
{
    GEngine* engine = GEngine::GetEngine();
    GEngine::ITexture* ptex = engine->GetTexture(PSource->CachedFilename);
    GAssert(ptex != nullptr, PORTRAIT_SOURCE, __LINE__, "%s", "ptex");
    if (!ptex)
        return;
    GEngine::IRenderTarget* target = ptex->GetRenderTarget();
    ptex->Release();
    // The compositor has to stop being the render target before it is bound as a texture below,
    // since a texture can't be read while it is drawn into.
    engine->SetCurrentRenderTarget(0, target);
    target->Release();
    engine->ClearScreen(0);
    engine->SetTextureByName(COMPOSITOR);
    GShaderEffect* pshader = GUI_GetShaderManager().GetShader(SHADER);
    GAssert(pshader != nullptr, PORTRAIT_SOURCE, __LINE__, "%s", "pshader");
    if (pshader)
    {
        pshader->Begin();
        pshader->SetVariable("uvoffset", UV_OFFSET);
    }
    BaseSprite left;
    // The left half only, 256 of 512 texels on a 256-pixel quad. With the offset of 0.5, u = 0.25
    // on the left pairs with u = 0.75 on the right.
    left.SetUV(0.0f, 0.0f, 0.5f, 1.0f);
    left.width = float(SIZE);
    left.height = float(SIZE);
    left.PlaceLocal(HALF, HALF);
    left.DrawNoChecks();
    if (pshader)
        pshader->End();
}

void GUI_MinisterPortrait::Draw()
{
    if (!PFinalSprite)
        return;
    PFinalSprite->width = float(Width);
    PFinalSprite->height = float(Height);
    PFinalSprite->PlaceLocal(float(Rect.left + Rect.right) * 0.5f, float(Rect.top + Rect.bottom) * 0.5f);
    PFinalSprite->Draw();
}
