/*
 * Turns a text of bracketed sections and "name = value, value" lines into a map from section name
 * to entries, kept in the order written. Read loads the whole file and hands it to Parse, which
 * drops what an earlier call stored and stops at the first malformed line; the entries before that
 * line stay stored. After that, Section looks up the entries and Colour turns one of their values
 * into a number.
 */
#include "PictureList.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace
{
std::string Trim(const std::string& s)
{
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    return s.substr(a, b - a);
}
} // namespace

bool PictureList::Read(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

bool PictureList::Parse(const std::string& text, const std::string& path, std::string& error)
{
    Sections.clear();
    std::stringstream lines(text);
    std::string line;
    std::string section;
    int number = 0;
    while (std::getline(lines, line))
    {
        ++number;
        // The cut comes before any other test, so '#' cannot be part of a name or value.
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        line = Trim(line);
        if (line.empty())
            continue;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (line.front() == '[')
        {
            if (line.back() != ']')
            {
                error = where + "a section name ends with ']'";
                return false;
            }
            // A lone "[" has already failed the test for ']', so the line has two characters or
            // more and size() - 2 cannot wrap.
            section = Trim(line.substr(1, line.size() - 2));
            continue;
        }
        const size_t equals = line.find('=');
        if (section.empty() || equals == std::string::npos)
        {
            error = where + "expected 'name = values' inside a section";
            return false;
        }
        Entry entry;
        entry.Key = Trim(line.substr(0, equals));
        entry.Line = number;
        std::stringstream values(line.substr(equals + 1));
        std::string value;
        // "a,,b" gives three values with an empty one in the middle, while a trailing comma adds
        // none.
        while (std::getline(values, value, ','))
            entry.Values.push_back(Trim(value));
        if (entry.Key.empty() || entry.Values.empty() || entry.Values.front().empty())
        {
            error = where + "a name and at least one value are needed";
            return false;
        }
        for (const Entry& other : Sections[section])
        {
            if (other.Key == entry.Key)
            {
                error = where + entry.Key + " is listed twice";
                return false;
            }
        }
        Sections[section].push_back(std::move(entry));
    }
    return true;
}

const std::vector<PictureList::Entry>& PictureList::Section(const std::string& name) const
{
    // Static, so that the reference returned for an unknown section stays valid.
    static const std::vector<Entry> none;
    const auto found = Sections.find(name);
    return found == Sections.end() ? none : found->second;
}

bool PictureList::Colour(const std::string& text, uint32_t& rgb)
{
    if (text.size() != 6)
        return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    // The digit test keeps out signs, spaces and "0x", which stoul would accept.
    rgb = static_cast<uint32_t>(std::stoul(text, nullptr, 16));
    return true;
}
