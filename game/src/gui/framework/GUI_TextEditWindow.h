#pragma once
// The one-line text box: the save dialog's name field and the field of every drop-down list.
// The box that holds the keyboard shows a blinking caret and takes typed characters (through a
// filter of the characters it allows) and editing keys. Every box is listed, so that giving the
// focus to one takes it from all others. It draws only its text and caret; its owner draws the
// background.

#include "GTimer.h"
#include "GUI_WindowBase.h"

#include <list>
#include <string>

class GUI_TextEditWindow : public GUI_WindowBase
{
  public:
    // The initial text passes the same filter and length limit as typed text.
    GUI_TextEditWindow(const char* text, int maxLength);
    // Gives the keyboard back and leaves the list.
    ~GUI_TextEditWindow() override;

    // Inside: takes the focus and puts the caret before the clicked letter (at the end when
    // no letter was hit). Outside: gives the focus up; not taken.
    bool CheckClick(float x, float y) override;
    void Draw() override;
    // A typed character, through the filter.
    void HandleCharacter(char c) override;
    void HandleKey(unsigned int scancode) override;

    void SetFocus();
    // Every box gives the keyboard back and stops editing.
    static void StopEditingAll();
    // Replaces the content, each character through the filter, at most MaxLength of them
    // counted before filtering; ends the editing.
    void SetText(const std::string& text);
    // Turns the file-name filter on or off; the content passes the filter again, so that a box
    // in file-name mode never holds a character the mode refuses.
    void SetFileNameChars(bool on);
    const std::string& GetText() const { return Text; }

    // Inserts at the caret while the text is shorter than MaxLength.
    void AddCharacter(char c);
    void Backspace();
    void DeleteNextCharacter();
    // Whether the filter lets the character through.
    bool Accepts(char c) const;

    bool BEditing = false;
    bool BCaretOn = false;
    GTimer CaretTimer;
    std::string Text;
    int MaxLength;
    int CaretPos = 0;
    bool BFileNameChars = false; // refuses the characters a file name cannot hold (SetFileNameChars)

    static std::list<GUI_TextEditWindow*> All;

    // Layout against the box's rectangle, and the caret's blink and size.
    static constexpr int TEXT_LEFT = 8; // from the left edge
    static constexpr int TEXT_TOP = 1;  // from the top edge, as drawn
    // From the top edge: the text as laid out to find a clicked letter, and the caret before
    // the first letter of a text, sit 3 pixels above the drawn line.
    static constexpr int CLICK_TEXT_TOP = -2;
    static constexpr int TEXT_SIDES = 16; // the wrap width is the box's width less this
    static constexpr double BLINK_MS = 200;
    static constexpr int CARET_LEFT = 2, CARET_RIGHT = 4, CARET_TOP = 2, CARET_BOTTOM = 18;

    // SDL scancodes of the editing keys.
    static constexpr unsigned KEY_RETURN = 40, KEY_BACKSPACE = 42, KEY_SPACE = 44, KEY_HOME = 74,
                              KEY_DELETE = 76, KEY_END = 77, KEY_RIGHT = 79, KEY_LEFT = 80;

  private:
    void StopEditing();
    // The content from the text, through the filter and the limit.
    void Fill(const std::string& text);
};
