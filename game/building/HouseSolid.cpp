#include "game/building/HouseSolid.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/Euler.h"

namespace {

// Sample points lie about this far apart, close enough that a board set on a wall meets it with a row of
// points; very large objects (only bad files have them) take fewer so the check stays quick.
constexpr float Spacing = 0.2f;
constexpr int MostPerSide = 12;
// Points around a rim: a window's round frame touches its wall with one of them.
constexpr int RimPoints = 12;

float Angle(int i)
{
    return glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(RimPoints);
}

int PointsAlong(float side)
{
    return std::clamp(static_cast<int>(std::ceil(side / Spacing)) + 1, 2, MostPerSide);
}

float Along(int i, int count, float half)
{
    return -half + 2.0f * half * static_cast<float>(i) / static_cast<float>(count - 1);
}

// The distance from a point to a slanted face, from its distance across the run of the slope.
float Slanted(float across, float run, float rise)
{
    return across * rise / std::sqrt(rise * rise + run * run);
}

} // namespace

HouseSolid::HouseSolid(const HouseObject& object)
    : Centre(object.Position), m_shape(object.Shape), m_half(object.Size * 0.5f),
      m_turn(platform::QuatFromEuler(object.Rotation))
{
    // A plane is flat: it takes x and z and no height.
    if (m_shape == HouseShape::Plane)
        m_half.y = 0.0f;
    std::array<std::pair<float, glm::vec3>, 3> sides{{
        {2.0f * m_half.x, {1, 0, 0}},
        {2.0f * m_half.y, {0, 1, 0}},
        {2.0f * m_half.z, {0, 0, 1}},
    }};
    std::sort(sides.begin(), sides.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Thinnest = sides[0].first;
    Middle = sides[1].first;
    ThinAxis = m_turn * sides[0].second;
    Sample();
}

float HouseSolid::LocalDepth(glm::vec3 p) const
{
    const glm::vec3 h = m_half;
    const glm::vec3 a = glm::abs(p);
    const float box = std::min({h.x - a.x, h.y - a.y, h.z - a.z});
    auto ellipse = [&](float x, float z) {
        const float rx = std::max(h.x, 1e-6f);
        const float rz = std::max(h.z, 1e-6f);
        return std::sqrt((x / rx) * (x / rx) + (z / rz) * (z / rz));
    };
    const float radius = std::min(h.x, h.z);
    switch (m_shape) {
    case HouseShape::Box:
    case HouseShape::RoundedBox:
    case HouseShape::Plane:
        return box;
    case HouseShape::Cylinder:
        return std::min(h.y - a.y, (1.0f - ellipse(p.x, p.z)) * radius);
    case HouseShape::Sphere: {
        const glm::vec3 r = glm::max(h, glm::vec3(1e-6f));
        return (1.0f - glm::length(p / r)) * std::min({h.x, h.y, h.z});
    }
    case HouseShape::Cone: {
        // The base of full radius at the bottom, narrowing to the tip at the top.
        const float share = (h.y - p.y) / std::max(2.0f * h.y, 1e-6f);
        return std::min(p.y + h.y, Slanted((share - ellipse(p.x, p.z)) * radius, radius, 2.0f * h.y));
    }
    case HouseShape::Prism:
    case HouseShape::Roof: {
        // A floor at the bottom and a ridge along z over the middle of the top.
        const float halfWidth = h.x * (h.y - p.y) / std::max(2.0f * h.y, 1e-6f);
        return std::min({p.y + h.y, h.z - a.z, Slanted(halfWidth - a.x, h.x, 2.0f * h.y)});
    }
    case HouseShape::Hip: {
        // Four slopes of one pitch: at each height a rectangle shrinking by the same amount on every side,
        // up to a ridge along the longer side (a point over a square).
        const float run = std::min(h.x, h.z);
        const float up = (p.y + h.y) / std::max(2.0f * h.y, 1e-6f);
        return std::min({p.y + h.y, Slanted(h.x - run * up - a.x, run, 2.0f * h.y),
            Slanted(h.z - run * up - a.z, run, 2.0f * h.y)});
    }
    case HouseShape::Wedge: {
        // The ridge over the -x side, the slope falling toward +x.
        const float top = -h.y + 2.0f * h.y * (h.x - p.x) / std::max(2.0f * h.x, 1e-6f);
        return std::min({p.y + h.y, h.z - a.z, p.x + h.x, Slanted(top - p.y, 2.0f * h.y, 2.0f * h.x)});
    }
    }
    return box;
}

float HouseSolid::Depth(glm::vec3 point) const
{
    return LocalDepth(glm::inverse(m_turn) * (point - Centre));
}

void HouseSolid::Sample()
{
    const glm::vec3 h = m_half;
    const int nx = PointsAlong(2.0f * h.x);
    const int ny = h.y > 0.0f ? PointsAlong(2.0f * h.y) : 1;
    const int nz = PointsAlong(2.0f * h.z);
    std::vector<glm::vec3> local;
    auto levelY = [&](int j) { return ny == 1 ? 0.0f : Along(j, ny, h.y); };
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            for (int k = 0; k < nz; ++k) {
                const glm::vec3 p{Along(i, nx, h.x), levelY(j), Along(k, nz, h.z)};
                if (LocalDepth(p) >= -1e-4f)
                    local.push_back(p);
            }
    // The grid misses the round and slanted faces; their rims are added row by row.
    for (int j = 0; j < ny; ++j) {
        const float y = levelY(j);
        for (int a = 0; a < RimPoints; ++a) {
            const float c = std::cos(Angle(a));
            const float s = std::sin(Angle(a));
            if (m_shape == HouseShape::Cylinder)
                local.push_back({c * h.x, y, s * h.z});
            if (m_shape == HouseShape::Cone) {
                const float share = (h.y - y) / std::max(2.0f * h.y, 1e-6f);
                local.push_back({c * h.x * share, y, s * h.z * share});
            }
            if (m_shape == HouseShape::Sphere) {
                const float ring = std::sqrt(std::max(0.0f, 1.0f - (y / std::max(h.y, 1e-6f)) * (y / std::max(h.y, 1e-6f))));
                local.push_back({c * h.x * ring, y, s * h.z * ring});
            }
        }
        const float across = (h.y - y) / std::max(2.0f * h.y, 1e-6f);
        for (int k = 0; k < nz; ++k) {
            const float z = Along(k, nz, h.z);
            if (m_shape == HouseShape::Prism || m_shape == HouseShape::Roof) {
                local.push_back({-h.x * across, y, z});
                local.push_back({h.x * across, y, z});
            }
            if (m_shape == HouseShape::Wedge)
                local.push_back({h.x - 2.0f * h.x * (1.0f - across), y, z});
        }
        if (m_shape == HouseShape::Hip) {
            // The rim of the level's rectangle.
            const float in = std::min(h.x, h.z) * (1.0f - across);
            const float rx = h.x - in;
            const float rz = h.z - in;
            for (int i = 0; i < nx; ++i)
                for (float side : {-1.0f, 1.0f})
                    local.push_back({Along(i, nx, rx), y, side * rz});
            for (int k = 0; k < nz; ++k)
                for (float side : {-1.0f, 1.0f})
                    local.push_back({side * rx, y, Along(k, nz, rz)});
        }
    }
    if (m_shape == HouseShape::Cone || m_shape == HouseShape::Sphere) {
        local.push_back({0.0f, h.y, 0.0f});
        local.push_back({0.0f, -h.y, 0.0f});
    }
    m_samples.clear();
    m_samples.reserve(local.size());
    Min = glm::vec3(1e30f);
    Max = glm::vec3(-1e30f);
    for (const glm::vec3& p : local) {
        const glm::vec3 at = Centre + m_turn * p;
        m_samples.push_back(at);
        Min = glm::min(Min, at);
        Max = glm::max(Max, at);
    }
}

float HouseSolid::DeepestWith(const HouseSolid& other, float reach) const
{
    const glm::vec3 low = glm::max(Min, other.Min) - glm::vec3(reach);
    const glm::vec3 high = glm::min(Max, other.Max) + glm::vec3(reach);
    float deepest = -reach;
    auto probe = [&](const HouseSolid& points, const HouseSolid& shape) {
        for (const glm::vec3& p : points.m_samples)
            if (glm::all(glm::greaterThanEqual(p, low)) && glm::all(glm::lessThanEqual(p, high)))
                deepest = std::max(deepest, shape.Depth(p));
    };
    probe(*this, other);
    probe(other, *this);
    return deepest;
}
