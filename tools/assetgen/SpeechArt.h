#pragma once
// The pictures of the speeches: the soundbyte card's microphone and waves (white and greys,
// tinted by the screen), the speeches tab's stage, and a head-and-shoulders portrait of each
// voter group in the colours of its standing figure.

#include "CairoCanvas.h"

#include <cstdint>
#include <string>

namespace SpeechArt
{
// 512 x 128: a microphone in the middle with sound waves on either side, so that a card
// narrower than the picture, which shows only its middle, still shows the microphone.
constexpr int SOUNDBYTE_W = 512, SOUNDBYTE_H = 128;
Canvas Soundbyte();
// 256 x 128 (shown 240 x 120): a lectern with a microphone before a crowd.
constexpr int SPEECH_W = 256, SPEECH_H = 128;
Canvas Speech();

// A voter group's head-shot, 128 x 128: clothes, skin and hair colours (0xRRGGBB) and a
// variant (any number) that picks the hair, the face and the backdrop's shade.
constexpr int HEADSHOT_SIZE = 128;
struct Face
{
    uint32_t Top = 0, Skin = 0, Hair = 0;
    unsigned Variant = 0;
};
Canvas Headshot(const Face& face);
// A variant number from a name, the same on every machine.
unsigned VariantOf(const std::string& name);
} // namespace SpeechArt
