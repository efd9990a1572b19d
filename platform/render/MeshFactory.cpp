/*
 * Builds boxes, rounded boxes, cylinders, cones, spheres, planes and prisms centred on the origin,
 * and turns a mesh into a flat-shaded copy. The shape builders add vertices through AddVertex,
 * which keeps positions, normals and uvs in step. They leave winding to AddTriangle, which needs
 * only a rough outward direction; RoundedBox's rim cells are the exception and rely on their
 * corner order. Box, RoundedBox and Prism record index runs in Parts, while the other shapes leave
 * it empty, which Mesh reads as one run showing face 0.
 */
#include "platform/render/MeshFactory.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace platform::MeshFactory {

namespace {

// The outward normal and the up direction of a box face, both unit axes; RightOf derives the third
// axis from them.
struct FaceFrame {
    glm::vec3 Normal;
    glm::vec3 Up;
};

// The box's faces in part order; each face's up is what a viewer in front of it sees as up.
constexpr FaceFrame BoxFaces[6] = {
    {{1, 0, 0}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 1, 0}},
    {{0, 1, 0}, {0, 0, 1}},
    {{0, -1, 0}, {0, 0, -1}},
    {{0, 0, 1}, {0, 1, 0}},
    {{0, 0, -1}, {0, 1, 0}},
};

// A viewer looking at a face from outside looks along -normal; in the left-handed world their right is
// up x forward.
glm::vec3 RightOf(const FaceFrame& face)
{
    // For the +x face this is (0, 1, 0) x (-1, 0, 0) = (0, 0, 1), so the viewer's right is +z.
    return glm::cross(face.Up, -face.Normal);
}

// Returns the new vertex's index. Adding to the three arrays together keeps one index valid for
// all of them.
std::uint32_t AddVertex(Mesh& mesh, glm::vec3 position, glm::vec3 normal, glm::vec2 uv)
{
    mesh.Positions.push_back(position);
    mesh.Normals.push_back(normal);
    mesh.Uvs.push_back(uv);
    return static_cast<std::uint32_t>(mesh.Positions.size() - 1);
}

// Appends a triangle wound clockwise as seen from the side `outward` points to, which with the
// left-handed world means cross(b - a, c - a) points along `outward`.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, glm::vec3 outward)
{
    // Only the sign of the dot product counts, so `outward` need not be unit length. Swapping two
    // corners reverses the winding; a triangle without area gives 0 and keeps its order.
    const glm::vec3 face = glm::cross(mesh.Positions[b] - mesh.Positions[a], mesh.Positions[c] - mesh.Positions[a]);
    if (glm::dot(face, outward) < 0.0f)
        std::swap(b, c);
    mesh.Indices.insert(mesh.Indices.end(), {a, b, c});
}

// A quad of four corners in the order top left, top right, bottom right, bottom left as seen from outside.
void AddQuad(Mesh& mesh, std::uint32_t topLeft, std::uint32_t topRight, std::uint32_t bottomRight,
    std::uint32_t bottomLeft, glm::vec3 outward)
{
    // Both triangles share the diagonal from top left to bottom right, so the corners must be
    // given in order around the quad.
    AddTriangle(mesh, topLeft, topRight, bottomRight, outward);
    AddTriangle(mesh, topLeft, bottomRight, bottomLeft, outward);
}

// Makes four vertices of its own, so the normal is not shared with neighbouring faces and the
// edges stay hard.
void AddFlatQuad(
    Mesh& mesh, glm::vec3 topLeft, glm::vec3 topRight, glm::vec3 bottomRight, glm::vec3 bottomLeft, glm::vec3 normal)
{
    const auto a = AddVertex(mesh, topLeft, normal, {0, 0});
    const auto b = AddVertex(mesh, topRight, normal, {1, 0});
    const auto c = AddVertex(mesh, bottomRight, normal, {1, 1});
    const auto d = AddVertex(mesh, bottomLeft, normal, {0, 1});
    AddQuad(mesh, a, b, c, d, normal);
}

// The distance from a box's centre to its side along `axis`. Taking the absolute value lets
// negative axes work: half (1, 2, 3) along (0, -1, 0) gives 2.
float Extent(glm::vec3 half, glm::vec3 axis)
{
    return glm::dot(half, glm::abs(axis));
}

// The point of the box nearest to `p`, which is `p` itself when it lies inside.
glm::vec3 ClampToBox(glm::vec3 p, glm::vec3 half)
{
    return glm::clamp(p, -half, half);
}

std::uint32_t IndexCount(const Mesh& mesh)
{
    return static_cast<std::uint32_t>(mesh.Indices.size());
}

} // namespace

Mesh Box(glm::vec3 size)
{
    Mesh mesh;
    const glm::vec3 half = size * 0.5f;
    for (int i = 0; i < 6; ++i) {
        const FaceFrame& face = BoxFaces[i];
        const glm::vec3 right = RightOf(face);
        const glm::vec3 centre = face.Normal * Extent(half, face.Normal);
        const glm::vec3 r = right * Extent(half, right);
        const glm::vec3 u = face.Up * Extent(half, face.Up);
        // Each face adds six indices, so face 2 starts at index 12.
        const std::uint32_t first = IndexCount(mesh);
        AddFlatQuad(mesh, centre - r + u, centre + r + u, centre + r - u, centre - r - u, face.Normal);
        mesh.Parts.push_back({first, IndexCount(mesh) - first, i});
    }
    return mesh;
}

// Treats the shape as an inner box swollen by `radius`. Grid points on the outer box are drawn
// back to the nearest point of the inner box, then pushed out by `radius` along the line between
// the two, which gives flat faces, round edges and round corners from one formula.
Mesh RoundedBox(glm::vec3 size, float radius, int segments)
{
    const glm::vec3 half = size * 0.5f;
    // The radius can't exceed half the shortest side: size (4, 2, 6) with radius 3 gets radius 1,
    // and the inner box then has no height.
    radius = std::min(radius, std::min({half.x, half.y, half.z}));
    // With radius 0 the inner and outer boxes would coincide, leaving no direction to normalise
    // below.
    if (radius <= 0.0f || segments <= 0)
        return Box(size);
    const glm::vec3 inner = half - radius;

    // Grid lines across a face: the flat middle spans [-inner, inner]; each rim takes half the quarter
    // turn of its edge in even angular steps, so neighbouring faces meet along the 45 degree line.
    auto gridLines = [&](float innerHalf) {
        // Gives 2 * segments + 2 lines in rising order. Inner half 1, radius 0.5 and two segments
        // give -1.5, -1.207, -1, 1, 1.207 and 1.5; the outermost lines reach the box's edge
        // because tan(45 degrees) is 1.
        std::vector<float> lines;
        for (int k = segments; k >= 1; --k)
            lines.push_back(-innerHalf
                - radius * std::tan(glm::quarter_pi<float>() * static_cast<float>(k) / static_cast<float>(segments)));
        lines.push_back(-innerHalf);
        lines.push_back(innerHalf);
        for (int k = 1; k <= segments; ++k)
            lines.push_back(innerHalf
                + radius * std::tan(glm::quarter_pi<float>() * static_cast<float>(k) / static_cast<float>(segments)));
        return lines;
    };

    Mesh mesh;
    std::vector<std::uint32_t> rims;
    const auto middle = static_cast<std::size_t>(segments); // the cell index of the flat middle
    for (int i = 0; i < 6; ++i) {
        const FaceFrame& face = BoxFaces[i];
        const glm::vec3 right = RightOf(face);
        const float innerRight = Extent(inner, right);
        const float innerUp = Extent(inner, face.Up);
        const std::vector<float> across = gridLines(innerRight);
        const std::vector<float> down = gridLines(innerUp);
        const glm::vec3 centre = face.Normal * Extent(half, face.Normal);
        const auto columns = across.size();
        const auto base = static_cast<std::uint32_t>(mesh.Positions.size());
        for (std::size_t row = 0; row < down.size(); ++row) {
            const float b = down[down.size() - 1 - row]; // rows from the top
            for (float a : across) {
                const glm::vec3 onBox = centre + right * a + face.Up * b;
                // Over the flat middle the nearest inner point lies straight below, so the normal
                // is the face's own. Over a rim it lies on an inner edge or corner, so the normal
                // tilts.
                const glm::vec3 core = ClampToBox(onBox, inner);
                const glm::vec3 normal = glm::normalize(onBox - core);
                // The picture covers the flat middle alone, and rim vertices clamp to its border.
                // A middle without width or height uses 0.5 instead of dividing by zero.
                const glm::vec2 uv{innerRight > 0.0f ? (a + innerRight) / (2.0f * innerRight) : 0.5f,
                    innerUp > 0.0f ? (innerUp - b) / (2.0f * innerUp) : 0.5f};
                AddVertex(mesh, core + normal * radius, normal, glm::clamp(uv, 0.0f, 1.0f));
            }
        }
        for (std::size_t row = 0; row + 1 < down.size(); ++row) {
            for (std::size_t column = 0; column + 1 < columns; ++column) {
                auto at
                    = [&](std::size_t r, std::size_t c) { return base + static_cast<std::uint32_t>(r * columns + c); };
                // The middle cell goes straight into the mesh as the face's run, while rim cells
                // wait in `rims`; otherwise they would split up the faces' runs.
                if (row == middle && column == middle) {
                    const std::uint32_t first = IndexCount(mesh);
                    AddQuad(mesh, at(row, column), at(row, column + 1), at(row + 1, column + 1), at(row + 1, column),
                        face.Normal);
                    mesh.Parts.push_back({first, IndexCount(mesh) - first, i});
                    continue;
                }
                // Rim cells go to one run after the faces; their winding follows the face they belong to.
                const std::uint32_t corners[4]
                    = {at(row, column), at(row, column + 1), at(row + 1, column + 1), at(row + 1, column)};
                // These corners run clockwise as seen from outside, so the order is already right
                // without AddTriangle's check.
                rims.insert(rims.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
            }
        }
    }
    // The six middles take 36 indices, so the rims start at 36. One segment gives 8 rim cells a
    // face, 288 indices in all. Face -1 keeps pictures off them.
    const std::uint32_t first = IndexCount(mesh);
    mesh.Indices.insert(mesh.Indices.end(), rims.begin(), rims.end());
    mesh.Parts.push_back({first, IndexCount(mesh) - first, -1});
    return mesh;
}

Mesh Cylinder(float radius, float height, int segments)
{
    // Three segments are the fewest that enclose a volume.
    segments = std::max(segments, 3);
    Mesh mesh;
    const float top = height * 0.5f;
    const auto count = static_cast<std::uint32_t>(segments);
    // The side: one extra column closes the seam with its own uvs.
    const auto side = static_cast<std::uint32_t>(mesh.Positions.size());
    for (std::uint32_t s = 0; s <= count; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(count);
        const float angle = t * glm::two_pi<float>();
        const glm::vec3 normal{std::cos(angle), 0.0f, std::sin(angle)};
        AddVertex(mesh, normal * radius + glm::vec3(0, top, 0), normal, {t, 0.0f});
        AddVertex(mesh, normal * radius - glm::vec3(0, top, 0), normal, {t, 1.0f});
    }
    for (std::uint32_t s = 0; s < count; ++s) {
        // Vertices lie in pairs, top then bottom, so with `side` at 0 segment 2 uses 4, 6, 7 and
        // 5.
        const std::uint32_t a = side + 2 * s;
        // The sum of the two columns' normals points out through the middle of the panel, which is
        // enough to settle the winding.
        const glm::vec3 outward = mesh.Normals[a] + mesh.Normals[a + 2];
        AddQuad(mesh, a, a + 2, a + 3, a + 1, outward);
    }
    // The caps: a fan around a centre, pictured from above (top toward +z) and from below.
    for (float sign : {1.0f, -1.0f}) {
        const glm::vec3 normal{0.0f, sign, 0.0f};
        const auto centre = AddVertex(mesh, normal * top, normal, {0.5f, 0.5f});
        // The caps need a ring of their own because their normals point up or down, not outward
        // like the side's.
        for (std::uint32_t s = 0; s <= count; ++s) {
            const float angle = static_cast<float>(s) / static_cast<float>(count) * glm::two_pi<float>();
            const float x = std::cos(angle);
            const float z = std::sin(angle);
            // `sign` flips v so that +z is the picture's top on the upper cap and its bottom on
            // the lower one, as on a box's +y and -y faces.
            AddVertex(mesh, {x * radius, sign * top, z * radius}, normal, {0.5f + 0.5f * x, 0.5f - 0.5f * sign * z});
        }
        for (std::uint32_t s = 0; s < count; ++s)
            AddTriangle(mesh, centre, centre + 1 + s, centre + 2 + s, normal);
    }
    return mesh;
}

Mesh Cone(float radius, float height, int segments)
{
    segments = std::max(segments, 3);
    Mesh mesh;
    const float top = height * 0.5f;
    const auto count = static_cast<std::uint32_t>(segments);
    // Side normals lean up by the slope; the tip is split per segment so each keeps its own direction.
    auto slopeNormal = [&](float angle) {
        // The side goes out by `radius` while it drops by `height`, so its normal goes out by
        // `height` and up by `radius`: radius 3 and height 4 give 0.8 out and 0.6 up.
        return glm::normalize(glm::vec3(std::cos(angle) * height, radius, std::sin(angle) * height));
    };
    for (std::uint32_t s = 0; s < count; ++s) {
        const float t0 = static_cast<float>(s) / static_cast<float>(count);
        const float t1 = static_cast<float>(s + 1) / static_cast<float>(count);
        const float a0 = t0 * glm::two_pi<float>();
        const float a1 = t1 * glm::two_pi<float>();
        const float mid = 0.5f * (a0 + a1);
        // The tip takes the normal and u from the middle of its segment; the first of four
        // segments has u 0.125.
        const auto tip = AddVertex(mesh, {0.0f, top, 0.0f}, slopeNormal(mid), {0.5f * (t0 + t1), 0.0f});
        const auto b0
            = AddVertex(mesh, {std::cos(a0) * radius, -top, std::sin(a0) * radius}, slopeNormal(a0), {t0, 1.0f});
        const auto b1
            = AddVertex(mesh, {std::cos(a1) * radius, -top, std::sin(a1) * radius}, slopeNormal(a1), {t1, 1.0f});
        AddTriangle(mesh, tip, b0, b1, slopeNormal(mid));
    }
    const glm::vec3 down{0.0f, -1.0f, 0.0f};
    const auto centre = AddVertex(mesh, {0.0f, -top, 0.0f}, down, {0.5f, 0.5f});
    for (std::uint32_t s = 0; s <= count; ++s) {
        const float angle = static_cast<float>(s) / static_cast<float>(count) * glm::two_pi<float>();
        const float x = std::cos(angle);
        const float z = std::sin(angle);
        // The same picture layout as a cylinder's lower cap, with +z at the bottom.
        AddVertex(mesh, {x * radius, -top, z * radius}, down, {0.5f + 0.5f * x, 0.5f + 0.5f * z});
    }
    for (std::uint32_t s = 0; s < count; ++s)
        AddTriangle(mesh, centre, centre + 1 + s, centre + 2 + s, down);
    return mesh;
}

Mesh Sphere(float radius, int segments, int rings)
{
    segments = std::max(segments, 3);
    // Two rings leave one row of vertices between the poles, the least that gives the shape any
    // volume.
    rings = std::max(rings, 2);
    Mesh mesh;
    // One more column than segments repeats the first position with u 1, so the picture doesn't
    // run backwards across the seam. The extra row lets both poles have one.
    const auto columns = static_cast<std::uint32_t>(segments) + 1;
    const auto rows = static_cast<std::uint32_t>(rings) + 1;
    for (std::uint32_t j = 0; j < rows; ++j) {
        // v runs from 0 at the +y pole to 1 at the -y pole.
        const float v = static_cast<float>(j) / static_cast<float>(rings);
        const float polar = v * glm::pi<float>();
        for (std::uint32_t s = 0; s < columns; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float angle = u * glm::two_pi<float>();
            const glm::vec3 normal{
                std::sin(polar) * std::cos(angle), std::cos(polar), std::sin(polar) * std::sin(angle)};
            AddVertex(mesh, normal * radius, normal, {u, v});
        }
    }
    for (std::uint32_t j = 0; j + 1 < rows; ++j) {
        for (std::uint32_t s = 0; s + 1 < columns; ++s) {
            // a and b lie on row j, with d and c below them on the next row. With 8 segments a row
            // holds 9 vertices, so j 1 and s 2 give a 11, b 12, c 21 and d 20.
            const std::uint32_t a = j * columns + s;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + columns + 1;
            const std::uint32_t d = a + columns;
            const glm::vec3 outward = mesh.Normals[a] + mesh.Normals[b] + mesh.Normals[c] + mesh.Normals[d];
            // At the poles one edge of the cell shrinks to a point; only its real triangle is kept.
            if (j != 0)
                AddTriangle(mesh, a, b, c, outward);
            // The last row keeps just the triangle that touches its upper edge. In total that
            // makes 2 * segments * (rings - 1) triangles, or 48 for 8 segments and 4 rings.
            if (j + 2 != rows)
                AddTriangle(mesh, a, c, d, outward);
        }
    }
    return mesh;
}

Mesh Plane(glm::vec2 size)
{
    Mesh mesh;
    const float x = size.x * 0.5f;
    const float z = size.y * 0.5f;
    // The quad faces up with the picture's top toward +z, like a box's +y face; size.y is its
    // depth along z.
    AddFlatQuad(mesh, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, 0, -z}, {0, 1, 0});
    return mesh;
}

Mesh Prism(glm::vec3 size, float ridge)
{
    // `ridge` is a share of the width measured from the centre: 0.25 on a width of 4 puts the peak
    // at x 1. The limits keep the peak above the floor.
    ridge = std::clamp(ridge, -0.5f, 0.5f);
    const glm::vec3 half = size * 0.5f;
    // The cross-section in x and y, extruded along z.
    const glm::vec2 left{-half.x, -half.y};
    const glm::vec2 right{half.x, -half.y};
    const glm::vec2 peak{ridge * size.x, half.y};
    // The centroid of the cross-section lies inside it, so `side` can use it to tell outward from
    // inward.
    const glm::vec3 middle{(left.x + right.x + peak.x) / 3.0f, (left.y + right.y + peak.y) / 3.0f, 0.0f};
    auto at = [](glm::vec2 p, float z) { return glm::vec3(p, z); };

    Mesh mesh;
    // Ends: triangles facing -z and +z, pictured by their x and y.
    for (float sign : {-1.0f, 1.0f}) {
        const glm::vec3 normal{0.0f, 0.0f, sign};
        // Seen from +z, the viewer's right is -x, so u is mirrored there: the left corner has u 0
        // on the -z end and u 1 on the +z end.
        auto uv = [&](glm::vec2 p) { return glm::vec2(0.5f - sign * p.x / size.x, 0.5f - p.y / size.y); };
        const auto a = AddVertex(mesh, at(left, sign * half.z), normal, uv(left));
        const auto b = AddVertex(mesh, at(peak, sign * half.z), normal, uv(peak));
        const auto c = AddVertex(mesh, at(right, sign * half.z), normal, uv(right));
        AddTriangle(mesh, a, b, c, normal);
    }
    // Sides: the two slopes and the floor, each a flat quad along z.
    auto side = [&](glm::vec2 from, glm::vec2 to) {
        const glm::vec3 along = at(to, 0.0f) - at(from, 0.0f);
        glm::vec3 normal = glm::normalize(glm::cross(along, glm::vec3(0, 0, 1)));
        // The cross product's sign depends on which way the edge was given, so a normal pointing
        // toward the centroid is turned round.
        if (glm::dot(normal, at((from + to) * 0.5f, 0.0f) - middle) < 0.0f)
            normal = -normal;
        // u runs from `from` to `to`, and v from +z to -z.
        AddFlatQuad(mesh, at(from, half.z), at(to, half.z), at(to, -half.z), at(from, -half.z), normal);
    };
    side(peak, left);
    side(peak, right);
    side(left, right);
    mesh.Parts.push_back({0, IndexCount(mesh), 0});
    return mesh;
}

// Gives every triangle three vertices of its own that share the triangle's normal, so light no
// longer blends across edges. The vertex count becomes the index count.
Mesh Flatten(const Mesh& mesh)
{
    Mesh flat;
    // The runs stay valid because triangles are copied in the same order, each keeping its place
    // in the index list.
    flat.Parts = mesh.Parts;
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        const std::uint32_t corners[3] = {mesh.Indices[i], mesh.Indices[i + 1], mesh.Indices[i + 2]};
        const glm::vec3 a = mesh.Positions[corners[0]];
        const glm::vec3 face = glm::cross(mesh.Positions[corners[1]] - a, mesh.Positions[corners[2]] - a);
        const float length = glm::length(face);
        // A triangle without area has no direction of its own, so it takes its first corner's
        // normal, or up when the mesh has none.
        const glm::vec3 normal = length > 0.0f ? face / length
            : mesh.Normals.empty()             ? glm::vec3(0.0f, 1.0f, 0.0f)
                                               : mesh.Normals[corners[0]];
        // Uvs and colours are copied only where the source has them, so an empty array stays
        // empty.
        for (std::uint32_t corner : corners) {
            flat.Positions.push_back(mesh.Positions[corner]);
            flat.Normals.push_back(normal);
            if (!mesh.Uvs.empty())
                flat.Uvs.push_back(mesh.Uvs[corner]);
            if (!mesh.Colours.empty())
                flat.Colours.push_back(mesh.Colours[corner]);
            flat.Indices.push_back(static_cast<std::uint32_t>(flat.Positions.size() - 1));
        }
    }
    return flat;
}

} // namespace platform::MeshFactory
