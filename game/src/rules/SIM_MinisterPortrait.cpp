/*
 * Composes a minister's face from picture layers with a colour for each, and carries it through
 * saving and loading. Initialise lets the male or female half choose the pictures, empties layers
 * whose picture the portrait data lacks, draws the colours and picks a texture name no other
 * minister of the pool uses. GetSaveData and ApplyLoadData must keep the same field order. Both
 * Initialise and ApplyLoadData load the portrait data first if needed, since layer names are
 * checked against it. BCached says whether the renderer already holds the composed texture.
 */
#include "SIM_MinisterPortrait.h"

#include "CSV.h"
#include "GDebugEngine.h"
#include "GRandom.h"
#include "SIM_Format.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_PortraitManager.h"
#include "SIM_RenderHooks.h"

#include <charconv>

namespace
{
const LibColor WHITE{255, 255, 255, 255};
// The start value of each layer's colour. A new male portrait keeps it for the earrings, which
// have no picture there.
const LibColor NONE{0, 0, 0, 0};

// Draws of unique cached names before the drawing gives way to a search in order.
const int MAX_NAME_DRAWS = 1000;

// The format is put together at run time and must hold exactly one %d.
std::string LayerName(const char* format, int variant)
{
    return SIM_Format(format, variant);
}

using Portrait = SIM_MinisterPortrait;

// The layers both genders have, from the pictures of the gender's prefix ("m" or "f").
void SetSharedLayers(Portrait& portrait, const std::string& prefix, int suit, int face, int hair, int glasses)
{
    // Prefix "m", part "jacket" and variant 3 give "m_jacket_3.dds".
    const auto layer = [&prefix](const char* part, int variant)
    { return LayerName((prefix + "_" + part + "_%d.dds").c_str(), variant); };
    // Jacket, skin, shirt and tie share the suit's number, and face, whites and eyes the face's,
    // because these pictures are made to fit each other. An empty name means no picture, so
    // BGlasses must be settled before this runs.
    portrait.Layers[Portrait::LAYER_JACKET] = layer("jacket", suit);
    portrait.Layers[Portrait::LAYER_SKIN] = layer("skin", suit);
    portrait.Layers[Portrait::LAYER_SHIRT] = layer("shirt", suit);
    portrait.Layers[Portrait::LAYER_TIE] = layer("tie", suit);
    portrait.Layers[Portrait::LAYER_FACE] = layer("face", face);
    portrait.Layers[Portrait::LAYER_EYE_WHITES] = layer("whites", face);
    portrait.Layers[Portrait::LAYER_EYES] = layer("eyes", face);
    portrait.Layers[Portrait::LAYER_HAIR] = layer("hair", hair);
    portrait.Layers[Portrait::LAYER_GLASSES] = portrait.BGlasses ? layer("glasses", glasses) : std::string();
}
} // namespace

SIM_MinisterPortrait::SIM_MinisterPortrait()
{
    for (LibColor& colour : Colours)
        colour = NONE;
}

// A null minister gets a male face in the default skin tone.
void SIM_MinisterPortrait::Initialise(const SIM_Minister* minister)
{
    SIM_PortraitManager& manager = SIM_GetPortraitManager();
    if (!manager.BLoaded)
        manager.Load();
    if (GRandom::IsChance(0.5f))
        BMirrored = true;
    // Drawn before the layers are chosen, because the male half may still withdraw the glasses and
    // SetSharedLayers reads the flag.
    BGlasses = GRandom::IsChance(0.35f);
    const bool male = !minister || minister->Gender == 0;
    const bool defaultTone = !minister || minister->BDefaultSkinTone != 0;
    if (male)
        InitialiseMale();
    else
        InitialiseFemale();

    // A drawn number need not have a picture for every part. Such a layer is left out, not drawn
    // again.
    for (std::string& layer : Layers)
    {
        if (!layer.empty() && !manager.IsValidResource(layer))
            layer.clear();
    }

    using M = SIM_PortraitManager;
    // One draw for both skin and face, so that neck and head match; the two hair layers share a
    // colour in the same way. Tie and earring colours were already set with the layers.
    const LibColor skin = manager.GetRandomColor(defaultTone ? M::COLORS_SKIN : M::COLORS_BLACKSKIN);
    Colours[LAYER_SKIN] = skin;
    Colours[LAYER_FACE] = skin;
    Colours[LAYER_JACKET] = manager.GetRandomColor(male ? M::COLORS_JACKET : M::COLORS_FEMALEJACKET);
    Colours[LAYER_SHIRT] = manager.GetRandomColor(M::COLORS_SHIRT);
    Colours[LAYER_EYE_WHITES] = WHITE;
    Colours[LAYER_EYES] = manager.GetRandomColor(M::COLORS_EYES);
    const LibColor hair = manager.GetRandomColor(defaultTone ? M::COLORS_HAIR : M::COLORS_BLACKHAIR);
    Colours[LAYER_HAIR] = hair;
    Colours[LAYER_HAIR_BEHIND] = hair;
    Colours[LAYER_GLASSES] = WHITE;

    // The new look needs a new name: under the old one the renderer might still hold the texture
    // of the former face.
    ChooseRandomFilename();
    BCached = false;
}

void SIM_MinisterPortrait::InitialiseMale()
{
    SIM_PortraitManager& manager = SIM_GetPortraitManager();
    // Suit and hair aren't constant, because the face drawn next may overrule them.
    int suit = manager.GetLayerChoice(SIM_PortraitManager::VARIETY_MALE_SUITS);
    const int face = manager.GetLayerChoice(SIM_PortraitManager::VARIETY_MALE_FACES);
    const int glasses = manager.GetLayerChoice(SIM_PortraitManager::VARIETY_MALE_GLASSES);
    int hair = manager.GetLayerChoice(SIM_PortraitManager::VARIETY_MALE_HAIR);
    // Suits and hair 4 and 11 are cut for faces 4 and 11 only.
    if (face == 4 || face == 11)
    {
        // Face 11 also gets suit 4 and hair 4, whatever was drawn. The glasses number goes unused,
        // as the cleared flag leaves that layer empty.
        BGlasses = false;
        suit = 4;
        hair = 4;
    }
    else
    {
        // The reverse case: with face 2 and suit 11, the suit becomes 1. Hair is corrected on its
        // own, so a fitting suit is kept.
        if (suit == 4 || suit == 11)
            suit = 1;
        if (hair == 4 || hair == 11)
            hair = 1;
    }
    Layers[LAYER_HAIR_BEHIND].clear();
    SetSharedLayers(*this, "m", suit, face, hair, glasses);
    Layers[LAYER_EARRINGS].clear();
    Colours[LAYER_TIE] = manager.GetRandomColor(SIM_PortraitManager::COLORS_TIE);
}

void SIM_MinisterPortrait::InitialiseFemale()
{
    SIM_PortraitManager& manager = SIM_GetPortraitManager();
    const int suit = manager.GetLayerChoice(SIM_PortraitManager::VARIETY_FEMALE_SUITS);
    const int face = manager.GetLayerChoice(SIM_PortraitManager::VARIETY_FEMALE_FACES);
    const int glasses = manager.GetLayerChoice(SIM_PortraitManager::VARIETY_FEMALE_GLASSES);
    const int hair = manager.GetLayerChoice(SIM_PortraitManager::VARIETY_FEMALE_HAIR);
    const int earrings = manager.GetLayerChoice(SIM_PortraitManager::VARIETY_FEMALE_EARRINGS);
    // Takes the same number as the hair in front, so the two parts belong to one hairstyle. Unlike
    // the male half, no combination is corrected here.
    Layers[LAYER_HAIR_BEHIND] = LayerName("f_hairback_%d.dds", hair);
    SetSharedLayers(*this, "f", suit, face, hair, glasses);
    Layers[LAYER_EARRINGS] = LayerName("f_earrings_%d.dds", earrings);
    Colours[LAYER_TIE] = WHITE;
    Colours[LAYER_EARRINGS] = WHITE;
}

// Compares with the whole pool, departed ministers included. The portrait skips itself by address,
// because its own CachedFilename already holds the name being tried.
bool SIM_MinisterPortrait::IsCachedNameTaken(const std::string& name) const
{
    for (const SIM_Minister* minister : SIM_GetMinisters().Ministers)
    {
        if (&minister->Portrait != this && minister->Portrait.CachedFilename == name)
            return true;
    }
    return false;
}

void SIM_MinisterPortrait::ChooseRandomFilename()
{
    // Declared outside the loop because the search in order starts from the last digits drawn.
    // Leading zeros are kept: 0, 0, 4, 2, 1, 7 gives "004217.dds".
    int digits[6] = {};
    for (int attempt = 0; attempt < MAX_NAME_DRAWS; ++attempt)
    {
        for (int& digit : digits)
            digit = GRandom::RandomChoice(10);
        CachedFilename =
            SIM_Format("%d%d%d%d%d%d.dds", digits[0], digits[1], digits[2], digits[3], digits[4], digits[5]);
        if (!IsCachedNameTaken(CachedFilename))
            return;
    }
    // A pool that crowds the million names this much is not expected; rather than draw for
    // ever, the names after the last one drawn are tried in order, which always ends.
    GAssert(false, __FILE__, __LINE__, "%s", "sanitycheck < 1000");
    int start = 0;
    for (int digit : digits)
        start = start * 10 + digit;
    // Wraps around at a million: from 999998 it tries 999999, then 000000, and ends with the start
    // itself. If all were taken, that last name would stay.
    for (int step = 1; step <= 1000000; ++step)
    {
        CachedFilename = SIM_Format("%06d.dds", (start + step) % 1000000);
        if (!IsCachedNameTaken(CachedFilename))
            return;
    }
}

// Asks the renderer by name, so the name must be final before this is called.
void SIM_MinisterPortrait::CheckCached()
{
    BCached = SIM_GetRenderHooks().HasTexture(CachedFilename);
}

std::string SIM_MinisterPortrait::GetSaveData() const
{
    // Every minister's portrait goes into every autosave: appended piece by piece, as
    // "%s,%d,%d,%d,%d," per layer would print it (a name up to its first NUL, as "%s" reads it),
    // without a formatted print per layer.
    std::string data;
    // Only an estimate to avoid repeated growth; longer layer names still fit, at the price of
    // another allocation.
    data.reserve(NUM_LAYERS * 40 + CachedFilename.size() + 4);
    const auto number = [&data](int value)
    {
        // Room for the longest 32-bit number, the eleven characters of "-2147483648", so the
        // conversion can't run out of space.
        char digits[12];
        data.append(digits, std::to_chars(digits, digits + sizeof(digits), value).ptr);
        data += ',';
    };
    // A layer takes five fields, for example "m_hair_2.dds,90,60,30,255,". An empty layer still
    // writes its comma and colour, so the fields after it keep their places.
    for (int i = 0; i < NUM_LAYERS; ++i)
    {
        const LibColor& colour = Colours[i];
        data.append(Layers[i].c_str());
        data += ',';
        number(static_cast<int>(colour.r));
        number(static_cast<int>(colour.g));
        number(static_cast<int>(colour.b));
        number(static_cast<int>(colour.a));
    }
    GAssert(CachedFilename.length() > 2, __FILE__, __LINE__, "%s", "CachedFilename.length() > 2");
    // The mirror flag and the name close the line, with no comma at the end.
    data += BMirrored ? "1," : "0,";
    data.append(CachedFilename.c_str());
    return data;
}

void SIM_MinisterPortrait::ApplyLoadData(const std::string& data)
{
    SIM_PortraitManager& manager = SIM_GetPortraitManager();
    if (!manager.BLoaded)
        manager.Load();
    CSV csv;
    csv.Initialise(data, ',');
    for (int i = 0; i < NUM_LAYERS; ++i)
    {
        std::string layer = csv.GetNextString();
        // Only pictures of the portrait data may reach the renderer as file names.
        if (!layer.empty() && !manager.IsValidResource(layer))
        {
            GWarning(SIM_Format("Saved portrait layer [%s] is not a minister picture; the layer is dropped",
                                layer.c_str())
                         .c_str(),
                     __FILE__, __LINE__);
            layer.clear();
        }
        // Stored even when the name was dropped, and the four colour fields are read regardless;
        // skipping them would shift the later layers, the mirror flag and the name.
        Layers[i] = layer;
        Colours[i].r = csv.GetNextInt();
        Colours[i].g = csv.GetNextInt();
        Colours[i].b = csv.GetNextInt();
        Colours[i].a = csv.GetNextInt();
    }
    BMirrored = csv.GetNextBool();
    const std::string cached = csv.GetNextString();
    if (IsGeneratedFilename(cached))
        CachedFilename = cached;
    else
    {
        // The name becomes a texture name; a face without one could never be cached.
        GWarning(SIM_Format("Saved portrait name [%s] is not of the form of six digits and \".dds\"; a new "
                            "one is drawn",
                            cached.c_str())
                     .c_str(),
                 __FILE__, __LINE__);
        ChooseRandomFilename();
    }
    // Last, because it looks up the name just accepted or drawn.
    CheckCached();
}

bool SIM_MinisterPortrait::IsGeneratedFilename(const std::string& name)
{
    // The length is tested first, which keeps the comparison at position 6 and the six digit reads
    // within the string. "004217.dds" passes; "4217.dds" and "00421a.dds" don't.
    if (name.size() != 10 || name.compare(6, 4, ".dds") != 0)
        return false;
    for (int i = 0; i < 6; ++i)
    {
        if (name[static_cast<size_t>(i)] < '0' || name[static_cast<size_t>(i)] > '9')
            return false;
    }
    return true;
}
