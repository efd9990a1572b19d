/*
 * Supplies the pieces generated houses are put together from, from window frames to trees and
 * fences. Each piece appends its objects to the caller's GroupMaker through Put, which goes on to
 * PutTurned, where a bottom-centred spot becomes the centre position an object stores. Windows and
 * doors work through WallFace, so the same numbers serve a wall facing x or z. Objects keep the
 * order in which they were put.
 */
#include "game/building/HouseStyleKit.h"

#include <algorithm>

glm::vec3 OnRing(glm::vec3 centre, int eighth, float radius, float y)
{
    constexpr float Diagonal = 0.70710678f;
    constexpr float X[8] = {1.0f, Diagonal, 0.0f, -Diagonal, -1.0f, -Diagonal, 0.0f, Diagonal};
    constexpr float Z[8] = {0.0f, Diagonal, 1.0f, Diagonal, 0.0f, -Diagonal, -1.0f, -Diagonal};
    // The second remainder wraps negative directions, since % keeps the sign: -1 stays -1, then
    // becomes 7.
    const int at = ((eighth % 8) + 8) % 8;
    return {centre.x + X[at] * radius, y, centre.z + Z[at] * radius};
}

glm::vec4 HouseRgb(std::uint32_t rgb)
{
    // Rounded to the steps a house file can spell, so a generated house reads the same as one written out.
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
        static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
}

HouseObject& GroupMaker::Put(HouseShape shape, glm::vec3 size, glm::vec3 bottom, std::uint32_t colour, Arrival arrival)
{
    return PutTurned(shape, size, glm::vec3(0.0f), size.y, bottom, colour, arrival);
}

HouseObject& GroupMaker::PutTurned(HouseShape shape, glm::vec3 size, glm::vec3 rotation, float height, glm::vec3 bottom,
    std::uint32_t colour, Arrival arrival)
{
    HouseObject object;
    object.Shape = shape;
    object.Size = size;
    object.Colour = HouseRgb(colour);
    // Stores the centre, half the standing height up. Size stays unturned and can't give that
    // height: a cylinder of 0.5 by 0.08 by 0.5 turned 90 about z stands 0.5 high, so its centre is
    // 0.25 up, not 0.04.
    object.Position = {bottom.x, bottom.y + 0.5f * height, bottom.z};
    object.Rotation = rotation;
    if (arrival == Arrival::Grow)
        object.Tag = "SizeSpawn";
    m_group.Objects.push_back(std::move(object));
    // The reference points into the vector, so the next Put or PutTurned may invalidate it.
    return m_group.Objects.back();
}

glm::vec3 WallFace::Point(float along, float up, float out) const
{
    // `along` and `up` are world coordinates, so on a side face the caller adds the body's z. Only
    // `out` is relative: 0.06 in front of a face at -1.05 with Out -1 is -1.11.
    const float off = At + Out * out;
    return Axis == 'z' ? glm::vec3(along, up, off) : glm::vec3(off, up, along);
}

glm::vec3 WallFace::Size(float across, float height, float deep) const
{
    return Axis == 'z' ? glm::vec3(across, height, deep) : glm::vec3(deep, height, across);
}

WallFace FrontFace(const HouseBody& body)
{
    return {'z', -1.0f, body.Front() + WallInset};
}

WallFace BackFace(const HouseBody& body)
{
    return {'z', 1.0f, body.Back() - WallInset};
}

WallFace SideFace(const HouseBody& body, float side)
{
    return {'x', side, side < 0.0f ? body.Left() + WallInset : body.Right() - WallInset};
}

void AddWindow(GroupMaker& group, const WallFace& face, float along, float bottom, float width, float height,
    std::uint32_t trim, std::uint32_t shutters)
{
    constexpr float Frame = 0.06f;
    // Point gets the middle of each layer's depth, so layers touch: the frame fills 0 to 0.06 in
    // front of the wall, the pane 0.06 to 0.09. The pane is 0.16 smaller both ways, so width and
    // height must exceed that.
    group.Put(HouseShape::Box, face.Size(width, height, Frame), face.Point(along, bottom, 0.5f * Frame), trim);
    group.Put(HouseShape::Box, face.Size(width - 0.16f, height - 0.16f, 0.03f),
        face.Point(along, bottom + 0.08f, Frame + 0.015f), HouseColours::Glass);
    group.Put(HouseShape::Box, face.Size(width + 0.12f, 0.06f, 0.12f), face.Point(along, bottom - 0.06f, 0.06f), trim);
    if (shutters == 0)
        return;
    for (float side : {-1.0f, 1.0f})
        group.Put(HouseShape::Box, face.Size(0.24f, height, 0.04f),
            face.Point(along + side * (0.5f * width + 0.14f), bottom, 0.02f), shutters);
}

void AddDoor(GroupMaker& group, const WallFace& face, float along, float floor, float width, float height,
    std::uint32_t trim, std::uint32_t leaf)
{
    // The frame fills 0 to 0.06 and the leaf 0.06 to 0.10; the knob starts at 0.08, so it sits
    // 0.02 into the leaf.
    group.Put(HouseShape::Box, face.Size(width + 0.14f, height + 0.07f, 0.06f), face.Point(along, floor, 0.03f), trim);
    group.Put(HouseShape::RoundedBox, face.Size(width, height, 0.04f), face.Point(along, floor, 0.08f), leaf);
    group.Put(HouseShape::Sphere, glm::vec3(0.1f), face.Point(along + 0.3f * width, floor + 0.45f * height, 0.13f),
        0xffca28);
}

void AddStoreyWalls(GroupMaker& group, const HouseBody& body, float bottom, float height, std::uint32_t wall,
    std::uint32_t posts)
{
    // Posts and walls share centre lines, so a wall's face lies (0.3 - 0.2) / 2 = 0.05 behind the
    // posts' outer faces. That must equal WallInset, or doors and windows would no longer touch
    // the wall.
    constexpr float Post = 0.3f;
    constexpr float Thick = 0.2f;
    const float inX = body.Right() - 0.5f * Post;
    const float frontZ = body.Front() + 0.5f * Post;
    const float backZ = body.Back() - 0.5f * Post;
    for (float x : {-inX, inX})
        for (float z : {frontZ, backZ})
            group.Put(HouseShape::Box, {Post, height, Post}, {x, bottom, z}, posts);
    group.Put(HouseShape::RoundedBox, {body.Width - 2.0f * Post, height, Thick}, {0.0f, bottom, frontZ}, wall);
    group.Put(HouseShape::RoundedBox, {body.Width - 2.0f * Post, height, Thick}, {0.0f, bottom, backZ}, wall);
    for (float x : {-inX, inX})
        group.Put(HouseShape::RoundedBox, {Thick, height, body.Depth - 2.0f * Post}, {x, bottom, body.CentreZ}, wall);
}

void AddTree(GroupMaker& group, glm::vec3 foot, float height, bool fir, std::uint32_t leaf)
{
    if (fir) {
        const float trunk = 0.2f * height;
        group.Put(HouseShape::Cylinder, {0.2f, trunk, 0.2f}, foot, HouseColours::Trunk, Arrival::Grow);
        group.Put(HouseShape::Cone, {0.5f * height, height - trunk, 0.5f * height}, foot + glm::vec3(0, trunk, 0),
            leaf, Arrival::Grow);
        return;
    }
    const float trunk = 0.4f * height;
    const float crown = height - trunk;
    group.Put(HouseShape::Cylinder, {0.24f, trunk, 0.24f}, foot, HouseColours::Trunk, Arrival::Grow);
    group.Put(HouseShape::Sphere, {0.9f * crown, crown, 0.9f * crown}, foot + glm::vec3(0, trunk, 0), leaf,
        Arrival::Grow);
}

void AddBed(GroupMaker& group, glm::vec3 centre, float width, float depth, int flowers, int firstColour)
{
    constexpr float Soil = 0.16f;
    group.Put(HouseShape::RoundedBox, {width, Soil, depth}, centre, HouseColours::Soil);
    const bool alongX = width >= depth;
    const float length = alongX ? width : depth;
    const float step = length / static_cast<float>(flowers);
    const int colours = static_cast<int>(std::size(HouseColours::Flowers));
    for (int i = 0; i < flowers; ++i) {
        // Flowers stand half a step in from the ends: a length of 2 with 4 flowers gives -0.75,
        // -0.25, 0.25 and 0.75. `firstColour` must not be negative, or the colour index could be
        // too.
        const float at = -0.5f * length + step * (static_cast<float>(i) + 0.5f);
        const glm::vec3 spot = centre + (alongX ? glm::vec3(at, Soil, 0) : glm::vec3(0, Soil, at));
        group.Put(HouseShape::Sphere, {0.3f, 0.28f, 0.3f}, spot, HouseColours::Flowers[(firstColour + i) % colours],
            Arrival::Grow);
    }
}

void AddPond(GroupMaker& group, glm::vec3 centre, float radius, int stones)
{
    group.Put(HouseShape::Cylinder, {2.0f * radius, 0.06f, 2.0f * radius}, centre, HouseColours::Water);
    group.Put(HouseShape::Cylinder, {0.36f, 0.02f, 0.36f}, centre + glm::vec3(0.35f * radius, 0.06f, 0.2f * radius),
        0x7cb342, Arrival::Grow);
    // The ring has eight places, so more stones would land on one another. Fewer are spread by
    // integer division, 5 taking places 0, 1, 3, 4 and 6; with 0 the loop doesn't run, so nothing
    // divides by zero.
    stones = std::clamp(stones, 0, 8);
    for (int i = 0; i < stones; ++i)
        group.Put(HouseShape::RoundedBox, {0.3f, 0.14f, 0.3f}, OnRing(centre, i * 8 / stones, radius + 0.2f, centre.y),
            HouseColours::Pebble);
}

void AddFenceRun(GroupMaker& group, float fromX, float toX, float z, std::uint32_t colour)
{
    constexpr float Height = 0.55f;
    const float length = toX - fromX;
    // Rounds to the nearest number of gaps: a length of 4 gives 5 gaps and 6 posts. The minimum of
    // two keeps posts - 1 from being zero below.
    const int posts = std::max(2, static_cast<int>(length / 0.8f + 0.5f) + 1);
    for (int i = 0; i < posts; ++i) {
        const float x = fromX + 0.05f + (length - 0.1f) * static_cast<float>(i) / static_cast<float>(posts - 1);
        group.Put(HouseShape::Box, {0.1f, Height, 0.1f}, {x, 0.0f, z}, colour);
    }
    group.Put(HouseShape::Box, {length, 0.08f, 0.1f}, {0.5f * (fromX + toX), Height, z}, colour);
}

void AddBench(GroupMaker& group, glm::vec3 centre, std::uint32_t colour)
{
    for (float side : {-0.45f, 0.45f})
        group.Put(HouseShape::Box, {0.12f, 0.35f, 0.36f}, centre + glm::vec3(side, 0, 0), HouseColours::Iron);
    group.Put(HouseShape::Box, {1.1f, 0.08f, 0.4f}, centre + glm::vec3(0, 0.35f, 0), colour);
    // Stands on the seat's top at 0.35 + 0.08, its rear flush with the seat's.
    group.Put(HouseShape::Box, {1.1f, 0.4f, 0.08f}, centre + glm::vec3(0, 0.43f, 0.16f), colour);
}

void AddBoat(GroupMaker& group, glm::vec3 centre, std::uint32_t hull, std::uint32_t seat)
{
    group.Put(HouseShape::RoundedBox, {2.0f, 0.35f, 0.8f}, centre, hull);
    group.Put(HouseShape::Box, {0.3f, 0.06f, 0.7f}, centre + glm::vec3(0.3f, 0.35f, 0), seat);
    group.Put(HouseShape::Cylinder, {0.06f, 1.4f, 0.06f}, centre + glm::vec3(-0.3f, 0.35f, 0), HouseColours::Wood);
}
