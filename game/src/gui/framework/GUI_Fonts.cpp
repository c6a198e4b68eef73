// The game's fonts, and the game object's font choice that every screen calls while drawing:
// built with the framework, beside the text engine it sets, so that the screens need nothing
// from the windowed shell above them.
#include "GUI_Fonts.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "LibTextEngine.h"

namespace
{
constexpr const char* FONTS_SOURCE = "app_game";
}

const GUI_FontRow GUI_FONT_TABLE[4] = {
    {"data/fonts/Open Sans Semibold_24.dds.dat", "Open Sans Semibold_24.dds", 24, 30, "Open Sans Semibold_24x2.dds",
     48, 60},
    {"data/fonts/Open Sans ExtraBold_36.dds.dat", "Open Sans ExtraBold_36.dds", 36, 45,
     "Open Sans ExtraBold_36x2.dds", 72, 90},
    {"data/fonts/Open Sans Bold_24.dds.dat", "Open Sans Bold_24.dds", 24, 30, "Open Sans Bold_24x2.dds", 48, 60},
    {"data/fonts/Open Sans ExtraBold_32.dds.dat", "Open Sans ExtraBold_32.dds", 32, 36,
     "Open Sans ExtraBold_32x2.dds", 64, 72},
};

void APP_Game::SetFont(int font)
{
    if (font < FONT_SEMIBOLD || font > FONT_EXTRABOLD)
    {
        GAssert(false, FONTS_SOURCE, __LINE__, "font %d", font);
        return;
    }
    const GUI_FontRow& row = GUI_FONT_TABLE[font];
    if (GEngine::GetEngine()->BHighDPI)
        GetTextEngine().SetCurrentFont(row.TextureX2, static_cast<float>(row.SizeX2));
    else
        GetTextEngine().SetCurrentFont(row.Texture, static_cast<float>(row.Size));
}
