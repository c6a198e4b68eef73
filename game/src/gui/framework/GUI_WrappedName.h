#pragma once
// A name set on as few lines as it needs, up to a limit, in the current font: where a tile has
// the height for a second line, its name wraps there instead of being cut.

#include <string>
#include <vector>

// The lines of text for the width, at most maxLines of them; only a text longer than those
// lines ends its last one in "...".
std::vector<std::string> GUI_WrapName(const std::string& text, int width, int maxLines);
