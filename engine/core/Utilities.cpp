/*
 * Does integer rectangle arithmetic, plane and angle geometry, and text formatting in free
 * functions. The rectangle functions test their pointers before touching anything. The functions
 * that compare or turn facings correct by one full turn at most, so they expect degrees from 0 up
 * to 360. The sole state kept between calls is the pluggable character width function, held in an
 * atomic and read by AddDotsByLength.
 */
#include "Utilities.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>

bool SetRect(RECT* rect, int left, int top, int right, int bottom)
{
    if (!rect)
        return false;
    rect->left = left;
    rect->top = top;
    rect->right = right;
    rect->bottom = bottom;
    return true;
}

bool SetRectEmpty(RECT* rect)
{
    return SetRect(rect, 0, 0, 0, 0);
}

bool CopyRect(RECT* destination, const RECT* source)
{
    if (!destination || !source)
        return false;
    *destination = *source;
    return true;
}

bool InflateRect(RECT* rect, int dx, int dy)
{
    if (!rect)
        return false;
    rect->left -= dx;
    rect->right += dx;
    rect->top -= dy;
    rect->bottom += dy;
    return true;
}

bool EqualRect(const RECT* a, const RECT* b)
{
    if (!a || !b)
        return false;
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

bool PtInRect(const RECT* rect, POINT point)
{
    if (!rect)
        return false;
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}

bool IntersectRect(RECT* result, const RECT* a, const RECT* b)
{
    if (!result || !a || !b)
        return false;
    // Built in a local first, so result may be the same rectangle as a or b.
    RECT r = {std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
              std::min(a->bottom, b->bottom)};
    if (r.left >= r.right || r.top >= r.bottom)
    {
        SetRectEmpty(result);
        return false;
    }
    *result = r;
    return true;
}

float GetDist(float x1, float y1, float x2, float y2)
{
    return std::sqrt(GetDistSq(x1, y1, x2, y2));
}

float GetDistSq(float x1, float y1, float x2, float y2)
{
    float dx = x2 - x1;
    float dy = y2 - y1;
    return dx * dx + dy * dy;
}

double Angle(double x1, double y1, double x2, double y2)
{
    return std::atan2(y2 - y1, x2 - x1);
}

float AngleToObject(double x1, double y1, double x2, double y2)
{
    const double pi = 3.141592654;
    // atan2 counts from the right, so adding a half turn and taking off 90 puts 0 at up: a target
    // at (1, 0) gives 0, then 180, then 90. The constant lies slightly above pi, which keeps
    // straight up a hair above 0 instead of below, where it would wrap to nearly 360.
    double degrees = (std::atan2(y2 - y1, x2 - x1) + pi) * 180.0 / pi - 90.0;
    if (degrees < 0)
        degrees += 360.0;
    return static_cast<float>(degrees);
}

float GetAngleDifference(float a, float b)
{
    float d = std::max(a, b) - std::min(a, b);
    if (d > 180.0f)
        d = 360.0f - d;
    return d;
}

bool IsOnOurRight(float facing, float angle)
{
    // The clockwise turn from facing to angle: 350 to 10 gives -340, then 20. An equal angle
    // counts as right, the exact opposite (180) does not.
    float d = angle - facing;
    if (d < 0)
        d += 360.0f;
    return d < 180.0f;
}

float InterpolateFacing(float current, float target, float step)
{
    if (step >= GetAngleDifference(current, target))
        return target;
    float clockwise = target - current;
    if (clockwise < 0)
        clockwise += 360.0f;
    float turn = std::min(clockwise, step);
    // An exact half turn goes counter-clockwise. From 10 to 350 by 5, clockwise is 340, so the
    // step is subtracted and gives 5.
    float result = clockwise < 180.0f ? current + turn : current - turn;
    if (result < 0)
        result += 360.0f;
    else if (result >= 360.0f)
        result -= 360.0f;
    return result;
}

bool GetLineCircleIntersect(V2 centre, float radius, V2 p1, V2 p2, V2& out)
{
    float length = GetDist(p1.x, p1.y, p2.x, p2.y);
    if (!(length > 0))
        return false;
    V2 u = {(p2.x - p1.x) / length, (p2.y - p1.y) / length};
    V2 w = {p1.x - centre.x, p1.y - centre.y};
    // Solves uu*t*t + 2*b*t + c = 0 for the distance t along the line. With radius 2 at the origin
    // and p1 (-5, 0) heading right, b is -5, c is 21 and the discriminant 4, so the smaller root
    // is 5 - 2 = 3 and x is -2.
    float uu = u.x * u.x + u.y * u.y;
    float b = u.x * w.x + u.y * w.y;
    float c = w.x * w.x + w.y * w.y - radius * radius;
    float discriminant = b * b - uu * c;
    if (discriminant < 0)
        return false;
    float t = (-b - std::sqrt(discriminant)) / uu;
    out = {p1.x + t * u.x, p1.y + t * u.y};
    return true;
}

int RoundFloatToInt(float x)
{
    // floor goes down below zero too: -2.5 gives -3 with 0.5 left over, hence -2. x must lie
    // within the range of int.
    float whole = std::floor(x);
    int result = static_cast<int>(whole);
    if (x - whole >= 0.5f)
        ++result;
    return result;
}

std::string LowerCase(const std::string& text)
{
    std::string result = text;
    // A plain char may be negative, which tolower does not accept, hence the cast to unsigned
    // char.
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

std::string UpperCase(const std::string& text)
{
    std::string result = text;
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

std::string ReplaceWith(const std::string& text, const std::string& search, const std::string& replacement)
{
    // An empty search matches without moving from forward, so the loop below would not end.
    if (search.empty())
        return text;
    std::string result;
    result.reserve(text.size());
    size_t from = 0;
    for (size_t found = text.find(search); found != std::string::npos; found = text.find(search, from))
    {
        result.append(text, from, found - from);
        result += replacement;
        from = found + search.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

std::string MakeTwoDigits(int n)
{
    std::string digits = std::to_string(n);
    if (n <= 9)
        digits.insert(digits.begin(), '0');
    return digits;
}

void NumToDelimitedChar(long n, std::string& buffer)
{
    // The magnitude as unsigned, so that the most negative long has one too.
    unsigned long magnitude = n < 0 ? 0ul - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    std::string digits = std::to_string(magnitude);
    buffer.clear();
    if (n < 0)
        buffer += '-';
    for (size_t i = 0; i < digits.size(); ++i)
    {
        // A comma goes in where a multiple of three digits is left: in 1234567 before the 2 (six
        // left) and the 5 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0)
            buffer += ',';
        buffer += digits[i];
    }
}

std::string NumToDelimitedChar(long n)
{
    std::string buffer;
    NumToDelimitedChar(n, buffer);
    return buffer;
}

std::string AddDots(const std::string& text, int n)
{
    size_t keep = static_cast<size_t>(std::max(n, 0));
    if (text.size() <= keep)
        return text;
    return text.substr(0, keep) + "...";
}

namespace
{
float OnePixelWide(unsigned char)
{
    return 1.0f;
}

std::atomic<CharacterWidthFunction> CharacterWidth{OnePixelWide};
} // namespace

void SetCharacterWidthFunction(CharacterWidthFunction function)
{
    // Storing the default for nullptr lets AddDotsByLength call the function unchecked.
    CharacterWidth = function ? function : OnePixelWide;
}

std::string AddDotsByLength(const std::string& text, float width)
{
    // Read once, so a change from another thread cannot mix two sets of widths in one text.
    CharacterWidthFunction widthOf = CharacterWidth;
    float budget = width - 3.0f * widthOf('.');
    float sum = 0;
    size_t kept = 0;
    for (; kept < text.size(); ++kept)
    {
        sum += widthOf(static_cast<unsigned char>(text[kept]));
        if (!(sum < budget))
            break;
    }
    if (kept == text.size())
        return text;
    return text.substr(0, kept) + "...";
}
