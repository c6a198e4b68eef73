#pragma once
// The picture list: which pictures the generator draws from the icon fonts and with what.
// A text file of sections ("[icons]"), each line "file = value, value, ...", with "#" comments;
// the values are glyph names of the icon fonts' style sheets and colours as RRGGBB.

#include <map>
#include <string>
#include <vector>

class PictureList
{
  public:
    struct Entry
    {
        std::string Key; // a file name, or a cell number in [menu]
        std::vector<std::string> Values;
        int Line = 0;
    };

    // False with the file and line of the first malformed line.
    bool Read(const std::string& path, std::string& error);
    bool Parse(const std::string& text, const std::string& path, std::string& error);

    // The entries of a section in file order (empty when the section is missing).
    const std::vector<Entry>& Section(const std::string& name) const;

    // A colour value "RRGGBB"; false when it is not six hexadecimal digits.
    static bool Colour(const std::string& text, uint32_t& rgb);

  private:
    std::map<std::string, std::vector<Entry>> Sections;
};
