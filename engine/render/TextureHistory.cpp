/*
 * Holds the one shared history, built on the first call.
 */
#include "TextureHistory.h"

TextureHistory& GetTextureHistory()
{
    static TextureHistory history;
    return history;
}
