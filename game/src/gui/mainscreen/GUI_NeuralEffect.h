#pragma once
// One animated line of the main screen: a link drawn from its host's icon to its target's
// icon, with arrows travelling along it, green for an effect that is good for the target, red
// for a bad one and grey for neither, closer together and faster the stronger the effect. It fades in while
// its owner icon is hovered and out again after. All lines share two sprites, set up once.

#include "CTexturedSprite.h"
#include "GTimer.h"
#include "GUI_ChangeSense.h"

#include <cstdint>

class GUI_IconBase;
class SIM_NeuralEffect;

class GUI_NeuralEffect
{
  public:
    // Both ends of the link must have icons; the caller checks, the constructor asserts.
    explicit GUI_NeuralEffect(SIM_NeuralEffect* effect);
    GUI_NeuralEffect(const GUI_NeuralEffect&) = delete;
    GUI_NeuralEffect& operator=(const GUI_NeuralEffect&) = delete;

    // Sets up the shared sprites.
    static void Open();
    // Fades by the game mode's frame factor: in while highlighted, out otherwise.
    void Update(bool highlighted);
    void Draw();
    // The colour and the arrows' picture for the link's current effect.
    void SetColors();
    void DrawLine();
    void DrawSprites();
    // Highlights both icons, ringed in the colour of what the effect means for the target.
    void Highlight();
    // What the link's current effect means for its target.
    GUI_ChangeSense::JUDGEMENT Judgement() const;

    // The arrows' spacing and their advance in a frame of that many milliseconds, for an
    // effect of that strength.
    static float SpacingFor(float effect);
    static float AdvanceFor(float effect, float milliseconds);

    uint32_t Colour = 0;
    GUI_IconBase* PTargetIcon = nullptr;
    GUI_IconBase* PSourceIcon = nullptr;
    SIM_NeuralEffect* PEffect = nullptr;
    GTimer ArrowTimer;
    float Length = 0;
    float Angle = 0;
    float ArrowOffset = 0;
    float ArrowSpacing = BASE_SPACING;
    float AngleRadians = 0;
    float SourceX = 0, SourceY = 0;
    float TargetX = 0, TargetY = 0;
    float Alpha = 0;
    // Arrows drawn by the last DrawSprites; tests read it.
    int ArrowsDrawn = 0;

    static inline bool BOpen = false;
    static CTexturedSprite LineSprite;
    static CTexturedSprite ArrowSprite;

    static constexpr const char* ATLAS = "ui_atlas1.dds";
    static constexpr float BASE_SPACING = 24.0f;
    static constexpr float LINE_WIDTH = 4.0f, ARROW_SIZE = 21.0f;
    // Alpha per frame at 60 frames a second.
    static constexpr float FADE_IN = 0.02f, FADE_OUT = 0.08f;
    // Effects weaker than this move and space their arrows as this.
    static constexpr float MIN_STRENGTH = 0.1f;
    static constexpr float MAX_STEP = 18.0f;
    static constexpr uint32_t RED = 0x0322c5, GREEN = 0x06b54e, GREY = 0x505050;
};
