#pragma once
// The one text service: owns the fonts, keeps a current font and size, turns strings into
// glyph quads in a queue of 1000 characters drawn with its own vertex buffer, and measures,
// wraps and crops strings. For the layout checks of the tests it can note every string it
// draws, with the box its glyphs' ink covers and the element that queued it, and every
// picture drawn between them, so that a picture drawn over text can be told.

#include "GVertexBuffer.h"
#include "LibFont.h"
#include "RenderTypes.h"

#include <map>
#include <string>
#include <vector>

class GVertexCache;

class LibTextEngine
{
  public:
    enum ALIGNTYPE
    {
        ALIGN_LEFT = 0,
        ALIGN_RIGHT = 1,
        ALIGN_CENTER = 2,
    };
    static constexpr int QUEUE_VERTICES = 4000;

    LibTextEngine();
    ~LibTextEngine();
    LibTextEngine(const LibTextEngine&) = delete;
    LibTextEngine& operator=(const LibTextEngine&) = delete;

    void Initialise();
    void Release();
    LibFont* AddFont(const char* widthFile, const char* textureName, int nominalSize, int cellSize, int rows,
                     int columns);
    void SetCurrentFont(const char* textureName, float size);
    void SetCurrentFont(const char* textureName);

    void AddQueueString(const char* text, float x, float y, unsigned int colour, float width,
                        ALIGNTYPE align);
    void AddQueueString(const std::string& text, float x, float y, unsigned int colour, float width,
                        ALIGNTYPE align);
    // Like AddQueueString, but a text wider than room is drawn at a smaller size (never below
    // MIN_FIT_SCALE of the current one) around the same vertical middle, so that a long name
    // keeps off its neighbours on a narrow screen. The current size is left as it was.
    void AddQueueStringFitted(const std::string& text, float x, float y, unsigned int colour, float width,
                              ALIGNTYPE align, float room);
    static constexpr float MIN_FIT_SCALE = 0.55f;
    // A size a screen chose itself for text too long for its room at the current size (a
    // description shrunk to its box): the strings queued until EndFit are drawn at it and note
    // the size they were asked at, as AddQueueStringFitted's do. EndFit puts the size back.
    void BeginFit(float size)
    {
        FitFrom = Size;
        Size = size;
    }
    void EndFit()
    {
        if (FitFrom > 0)
            Size = FitFrom;
        FitFrom = 0;
    }
    float AddWrappedString(const char* text, float x, float y, float width, unsigned int colour,
                           int maxLines);
    float AddWrappedString(const std::string& text, float x, float y, float width, unsigned int colour,
                           int maxLines);
    bool ProcessTextQueue(int maxCharacters);
    void ProcessToCache(GVertexCache* cache);
    void ClearTextQueue();
    void SetFontTexture();
    RECT GetCharacterBounds(int n) const;

    float GetCharacterWidth(char c) const;
    int GetStringLength(const char* text) const;
    int GetStringLength(const std::string& text) const { return GetStringLength(text.c_str()); }
    // Splits text into the first line that fits the width (kept in text) and the rest.
    void TruncateText(int width, std::string& text, std::string& rest) const;
    float GetWrappedHeight(const char* text, float width) const;
    int GetMaxWrapWidth(const char* text, float width) const;
    void CropText(int width, std::string& text) const;
    std::string GetCroppedToDots(int width, std::string text) const;
    // The text as wrapped at the width into at most that many lines: whole when it fits, else
    // the lines that fit, the last ending in "..." after its last whole word that leaves room.
    std::string GetShortenedToLines(int width, const std::string& text, int lines) const;
    std::string GetRawCroppedString(int width, std::string text) const;
    std::string GetCroppedString(int width, std::string text) const;

    // The glyph cell of a character of the Windows-1252 code page; negative for codes below 33.
    static int BitmapIDFromChar(unsigned char c);
    static int CharIdTable[256];

    LibFont* GetCurrentFont() const { return CurrentFont; }
    int GetQueuedCount() const { return Queued; }
    bool IsInitialised() const { return Initialised; }
    const _D3DTLVERTEX* GetQueue() const { return Queue.data(); }

    // A string as it was drawn: its text, the box its glyphs' ink covers on the screen (right and
    // bottom outside) and the owner named when it was queued.
    struct DrawnString
    {
        std::string Text;
        RECT Ink{0, 0, 0, 0};
        const void* Owner = nullptr;
        int Group = 0; // shared by the lines of one wrapped text; 0 for a string of its own
        bool BOwnerGone = false; // the owner was deleted after queueing it (Owner is then null)
        float Pixels = 0; // the size it was drawn at
        float FontPixels = 0; // the size asked for, where it was drawn smaller to fit its room
        // When what was drawn is a crop of a longer string (cut to a width, or the last line of a
        // wrapped text that had more): the whole string and its width at the size drawn.
        std::string Asked;
        int AskedWidth = 0;
        bool BClipped = false; // the clip cut its ink short on the left or right
        int Layer = 0;         // the count of layers begun in the frame before it was drawn
    };
    // While on, every string drawn is noted for TakeDrawn. Off by default, and then drawing
    // notes nothing and reads no font's ink.
    void SetRecording(bool on);
    bool IsRecording() const { return Recording; }
    // Names whatever queues text from now on (the interface passes its element); returns the
    // owner before, for the caller to put back.
    const void* SetOwner(const void* owner)
    {
        const void* before = Owner;
        Owner = owner;
        return before;
    }
    const void* GetOwner() const { return Owner; }
    // The owner is being deleted: no noted string keeps a pointer to it. Static, and touching
    // the engine only while it records, so that elements deleted at the program's exit may call it.
    static void OwnerGone(const void* owner);
    // The strings drawn since the last call, in the order drawn; the list starts again empty.
    std::vector<DrawnString> TakeDrawn();
    // The strings the last ProcessToCache put into its cache, for the cache to note them each
    // time it draws.
    std::vector<DrawnString> TakeCached();
    // Notes strings drawn from a cache, with the current owner.
    void NoteDrawn(const std::vector<DrawnString>& strings);
    // A picture as it was drawn: its rectangle on the screen (cut to the clip), its texture,
    // the owner named when it was drawn and how many of the frame's strings were drawn before
    // it (those lie under it).
    struct DrawnPicture
    {
        RECT Box{0, 0, 0, 0};
        std::string Texture;
        const void* Owner = nullptr;
        bool BOwnerGone = false;
        size_t StringsBefore = 0;
    };
    // While recording, notes a textured quad drawn now with the current owner; its box is the
    // vertices' bounds. Static and cheap when nothing records, as every sprite calls it.
    static void NotePicture(const _D3DTLVERTEX (&vertices)[4], const std::string& texture);
    static bool NotesPictures() { return AnyRecording; }
    // The pictures drawn since the last call, in the order drawn; the list starts again empty.
    std::vector<DrawnPicture> TakePictures();
    // The screen's picture starts again (a frame begins, or the screen is cleared): the
    // strings and pictures drawn so far are no longer seen. Strings still queued are drawn
    // afterwards.
    void ScreenCleared()
    {
        Drawn.clear();
        Pictures.clear();
    }
    // While recording: a layer of the screen (a top-level window) begins drawing, so that the
    // layout check can tell which windows a string was drawn over.
    void BeginLayer(const void* layer)
    {
        if (Recording)
            Layers.push_back(layer);
    }
    // The layers begun since the last call, in order; the list starts again empty.
    std::vector<const void*> TakeLayers();
    // How many layers have begun since then: a tooltip queued now is drawn later, over them all,
    // but belongs with the last of these.
    int LayersBegun() const { return int(Layers.size()); }
    // Where the notes of strings and layers stand, and forgetting what was noted after: for a
    // drawing made only to be compared, whose picture is then drawn again.
    struct NotesMark
    {
        size_t Strings = 0, Layers = 0, Pictures = 0;
    };
    NotesMark MarkNotes() const { return {Drawn.size(), Layers.size(), Pictures.size()}; }
    void ForgetNotesSince(const NotesMark& mark)
    {
        if (Drawn.size() > mark.Strings)
            Drawn.resize(mark.Strings);
        if (Layers.size() > mark.Layers)
            Layers.resize(mark.Layers);
        if (Pictures.size() > mark.Pictures)
            Pictures.resize(mark.Pictures);
    }

    float Size = 0; // the drawing size in pixels, read by widgets as the line height
    float LastPenX = 0;
    float LastLineY = 0;

  private:
    static void FillCharIdTable();
    // How many of the text's first characters fit the width.
    size_t CharactersWithin(int width, const std::string& text) const;
    float Scale() const;
    int CellOf(unsigned char c) const;

    // The glyphs of the queue from the first of the string, up to the count queued.
    struct PendingString
    {
        DrawnString Drawn;
        int FirstGlyph = 0, Glyphs = 0;
    };
    // Whether there is a queue to draw (a text engine never initialised is noted); if so, sets
    // the font's texture and, for text at its font's own size, point filtering (`sharp`).
    // EndQueueDraw empties the queue and puts the filtering back.
    bool BeginQueueDraw(bool& sharp);
    void EndQueueDraw(bool sharp);
    // The pending strings whose glyphs lie below the count drawn, measured, into the list.
    void FinishPending(int drawnGlyphs, std::vector<DrawnString>& into);
    // Cuts the box to the viewport drawing is clipped to; false when nothing of it is seen.
    // Notes when the clip cut its ink short on the left or right.
    static bool ClipToViewport(DrawnString& drawn);
    // While recording, a crop function's result, so that the string drawn from it names the
    // whole it was cut from.
    void NoteCrop(const std::string& whole, const std::string& cut) const;

    bool Recording = false;
    float FitFrom = 0; // while a fitted string is queued: the size it was asked at
    static inline bool AnyRecording = false; // the engine's Recording, readable at any time
    const void* Owner = nullptr;
    int Group = 0, LastGroup = 0;
    std::vector<PendingString> Pending;
    struct GlyphBox
    {
        float Left = 0, Top = 0, Right = 0, Bottom = 0; // Right <= Left: no ink
    };
    std::vector<GlyphBox> GlyphInk; // per queued glyph, while recording
    std::vector<DrawnString> Drawn;
    std::vector<DrawnString> Cached;
    // The crops made while recording, cut to whole: a label is often cut once and drawn for
    // many frames after.
    mutable std::map<std::string, std::string> Crops;
    std::vector<const void*> Layers;
    std::vector<DrawnPicture> Pictures;

    // Whether the text start-up has run; a measure asked before it is logged.
    bool Ready() const;

    std::vector<LibFont*> Fonts;
    LibFont* CurrentFont = nullptr;
    std::vector<_D3DTLVERTEX> Queue;
    int Queued = 0;
    GVertexBuffer VB;
    bool Initialised = false;
};

LibTextEngine& GetTextEngine();
