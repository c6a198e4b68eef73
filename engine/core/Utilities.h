#pragma once
// Small stateless helpers shared by the whole program: integer rectangles and points with
// the familiar Windows-style helpers, screen geometry, and text helpers.

#include <cstdint>
#include <string>

// Right and bottom edges are exclusive.
struct RECT
{
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

struct POINT
{
    int32_t x;
    int32_t y;
};

struct V2
{
    float x;
    float y;
};

// Rectangles: each returns true on success; false, doing nothing, when a pointer is missing.
bool SetRect(RECT* rect, int left, int top, int right, int bottom);
bool SetRectEmpty(RECT* rect);
bool CopyRect(RECT* destination, const RECT* source);
bool InflateRect(RECT* rect, int dx, int dy);
bool EqualRect(const RECT* a, const RECT* b);
bool PtInRect(const RECT* rect, POINT point);
// An empty intersection (touching edges included) leaves result all 0 and returns false.
bool IntersectRect(RECT* result, const RECT* a, const RECT* b);

// Geometry. Screen angles are degrees, 0 up, growing clockwise (y grows downwards);
// Angle alone works in radians.
constexpr float RADIANS_PER_DEGREE = 3.1415927f / 180.0f;
float GetDist(float x1, float y1, float x2, float y2);
float GetDistSq(float x1, float y1, float x2, float y2);
double Angle(double x1, double y1, double x2, double y2);
float AngleToObject(double x1, double y1, double x2, double y2);
float GetAngleDifference(float a, float b);
bool IsOnOurRight(float facing, float angle);
float InterpolateFacing(float current, float target, float step);
// The first point where the whole line through p1 and p2 meets the circle; false (out
// untouched) when it misses or when p1 and p2 are the same point and so make no line.
bool GetLineCircleIntersect(V2 centre, float radius, V2 p1, V2 p2, V2& out);
// Halves round up, also below zero: -2.5 gives -2.
int RoundFloatToInt(float x);

// Text.
std::string LowerCase(const std::string& text);
std::string UpperCase(const std::string& text);
// Replaced text is never searched again; an empty search returns the text unchanged.
std::string ReplaceWith(const std::string& text, const std::string& search, const std::string& replacement);
std::string MakeTwoDigits(int n);
// Groups of three digits separated by ','; a negative number is '-' and its grouped magnitude.
std::string NumToDelimitedChar(long n);
void NumToDelimitedChar(long n, std::string& buffer);
std::string AddDots(const std::string& text, int n);
// Cuts the text, with "...", to fit a width in pixels of the current font.
std::string AddDotsByLength(const std::string& text, float width);

// The text engine plugs in its current font's character widths here; until it does (or
// after nullptr) every character is taken as 1 pixel wide.
using CharacterWidthFunction = float (*)(unsigned char);
void SetCharacterWidthFunction(CharacterWidthFunction function);
