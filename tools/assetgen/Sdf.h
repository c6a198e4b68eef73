#pragma once
// Signed distance functions of simple shapes (negative inside, in texels) from which the
// interface pictures are composed: union is the smaller distance, subtraction max(a, -b).

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

struct Sdf
{
    using Point = std::pair<float, float>;

    static float Circle(float x, float y, float cx, float cy, float r)
    {
        return std::hypot(x - cx, y - cy) - r;
    }

    // Box from (x0, y0) to (x1, y1) with corners rounded to radius r.
    static float Box(float x, float y, float x0, float y0, float x1, float y1, float r = 0.0f)
    {
        const float cx = (x0 + x1) * 0.5f;
        const float cy = (y0 + y1) * 0.5f;
        const float qx = std::fabs(x - cx) - ((x1 - x0) * 0.5f - r);
        const float qy = std::fabs(y - cy) - ((y1 - y0) * 0.5f - r);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    }

    // A stroke of half-width w from (ax, ay) to (bx, by) with round ends.
    static float Segment(float x, float y, float ax, float ay, float bx, float by, float w)
    {
        const float ex = bx - ax;
        const float ey = by - ay;
        const float len2 = ex * ex + ey * ey;
        const float t = len2 > 0.0f ? std::clamp(((x - ax) * ex + (y - ay) * ey) / len2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(x - (ax + ex * t), y - (ay + ey * t)) - w;
    }

    // Any simple polygon, corners in order.
    static float Polygon(float x, float y, const std::vector<Point>& pts)
    {
        float best = 1e30f;
        bool inside = false;
        const size_t n = pts.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++)
        {
            const float vix = pts[i].first, viy = pts[i].second;
            const float vjx = pts[j].first, vjy = pts[j].second;
            const float ex = vjx - vix, ey = vjy - viy;
            const float wx = x - vix, wy = y - viy;
            const float len2 = ex * ex + ey * ey;
            const float t = len2 > 0.0f ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
            const float bx = wx - ex * t, by = wy - ey * t;
            best = std::min(best, bx * bx + by * by);
            if ((viy > y) != (vjy > y) && x < (vjx - vix) * (y - viy) / (vjy - viy) + vix)
                inside = !inside;
        }
        const float d = std::sqrt(best);
        return inside ? -d : d;
    }

    static float Union(float a, float b) { return std::min(a, b); }
    static float Subtract(float a, float b) { return std::max(a, -b); }
    static float Intersect(float a, float b) { return std::max(a, b); }
};
