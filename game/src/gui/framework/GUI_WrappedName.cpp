/*
 * Splits a name into lines by cutting full lines off the front and cropping whatever remains into
 * the last one.
 */
#include "GUI_WrappedName.h"

#include "LibTextEngine.h"

std::vector<std::string> GUI_WrapName(const std::string& text, int width, int maxLines)
{
    const LibTextEngine& engine = GetTextEngine();
    std::vector<std::string> lines;
    std::string rest = text;
    // Stops one line short of the limit: with maxLines 2 it cuts at most one line.
    while (!rest.empty() && int(lines.size()) + 1 < maxLines && engine.GetStringLength(rest) >= width)
    {
        std::string line = rest;
        engine.TruncateText(width, line, rest);
        lines.push_back(line);
    }
    // An empty text still yields one line.
    if (!rest.empty() || lines.empty())
        lines.push_back(engine.GetCroppedToDots(width, rest));
    return lines;
}
