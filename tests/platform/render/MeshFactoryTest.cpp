#include "platform/render/MeshFactory.h"

#include <functional>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using platform::Mesh;
namespace MeshFactory = platform::MeshFactory;

struct Shape {
    std::string Name;
    std::function<Mesh()> Make;
    glm::vec3 HalfSize; // the expected bounds are [-HalfSize, HalfSize]
};

std::ostream& operator<<(std::ostream& out, const Shape& shape)
{
    return out << shape.Name;
}

class MeshShapes : public testing::TestWithParam<Shape> {};

TEST_P(MeshShapes, AreWellFormedCentredAndSized)
{
    const Mesh mesh = GetParam().Make();
    ASSERT_FALSE(mesh.Positions.empty());
    ASSERT_EQ(mesh.Normals.size(), mesh.Positions.size());
    ASSERT_EQ(mesh.Uvs.size(), mesh.Positions.size());
    ASSERT_EQ(mesh.Indices.size() % 3, 0u);
    for (std::uint32_t index : mesh.Indices)
        ASSERT_LT(index, mesh.Positions.size());
    for (const glm::vec3& normal : mesh.Normals)
        ASSERT_NEAR(glm::length(normal), 1.0f, 1e-4f);
    for (const glm::vec2& uv : mesh.Uvs) {
        ASSERT_GE(uv.x, -1e-5f);
        ASSERT_LE(uv.x, 1.0f + 1e-5f);
        ASSERT_GE(uv.y, -1e-5f);
        ASSERT_LE(uv.y, 1.0f + 1e-5f);
    }

    glm::vec3 low(1e9f);
    glm::vec3 high(-1e9f);
    for (const glm::vec3& p : mesh.Positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const glm::vec3 half = GetParam().HalfSize;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(low[axis], -half[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(high[axis], half[axis], 1e-4f) << "axis " << axis;
    }

    // Parts cover every index once, in order.
    std::uint32_t next = 0;
    for (const auto& part : mesh.Parts) {
        EXPECT_EQ(part.First, next);
        EXPECT_EQ(part.Count % 3, 0u);
        next = part.First + part.Count;
    }
    if (!mesh.Parts.empty()) {
        EXPECT_EQ(next, mesh.Indices.size());
    }
}

TEST_P(MeshShapes, WindClockwiseSeenFromOutside)
{
    // Clockwise from outside in the left-handed world is cross(b - a, c - a) along the outward normal,
    // which is also what the renderer culls by.
    for (const Mesh& mesh : {GetParam().Make(), MeshFactory::Flatten(GetParam().Make())}) {
        int real = 0;
        for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const glm::vec3 a = mesh.Positions[mesh.Indices[i]];
            const glm::vec3 b = mesh.Positions[mesh.Indices[i + 1]];
            const glm::vec3 c = mesh.Positions[mesh.Indices[i + 2]];
            const glm::vec3 face = glm::cross(b - a, c - a);
            if (glm::length(face) < 1e-7f)
                continue; // a rim cell squeezed to nothing where a rounded side has no flat middle
            ++real;
            const glm::vec3 normal
                = mesh.Normals[mesh.Indices[i]] + mesh.Normals[mesh.Indices[i + 1]] + mesh.Normals[mesh.Indices[i + 2]];
            ASSERT_GT(glm::dot(face, normal), 0.0f) << "triangle " << i / 3;
            // For these convex shapes the outside is also away from the centre.
            ASSERT_GT(glm::dot(face, a + b + c), -1e-5f) << "triangle " << i / 3;
        }
        EXPECT_GT(real, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Factory, MeshShapes,
    testing::Values(Shape{"Box",
                        [] {
                            return MeshFactory::Box({2, 1, 3});
                        },
                        {1, 0.5f, 1.5f}},
        Shape{"RoundedBox",
            [] {
                return MeshFactory::RoundedBox({1, 1, 1}, 0.15f, 3);
            },
            {0.5f, 0.5f, 0.5f}},
        Shape{"RoundedBoxFlat",
            [] {
                return MeshFactory::RoundedBox({2, 1, 1}, 0.2f, 1);
            },
            {1, 0.5f, 0.5f}},
        Shape{"RoundedBoxAllRim",
            [] {
                return MeshFactory::RoundedBox({1, 2, 1}, 5.0f, 2);
            },
            {0.5f, 1, 0.5f}},
        Shape{"Cylinder", [] { return MeshFactory::Cylinder(0.5f, 2.0f, 16); }, {0.5f, 1, 0.5f}},
        Shape{"Cone", [] { return MeshFactory::Cone(1.0f, 1.0f, 16); }, {1, 0.5f, 1}},
        Shape{"Sphere", [] { return MeshFactory::Sphere(0.5f, 16, 8); }, {0.5f, 0.5f, 0.5f}},
        Shape{"Roof",
            [] {
                return MeshFactory::Roof({2, 1, 3});
            },
            {1, 0.5f, 1.5f}},
        Shape{"Wedge",
            [] {
                return MeshFactory::Wedge({1, 1, 1});
            },
            {0.5f, 0.5f, 0.5f}}),
    [](const testing::TestParamInfo<Shape>& info) { return info.param.Name; });

TEST(MeshFactory, BoxHasSixPicturedFacesInOrder)
{
    const Mesh box = MeshFactory::Box();
    EXPECT_EQ(box.Positions.size(), 24u);
    EXPECT_EQ(box.TriangleCount(), 12u);
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    ASSERT_EQ(box.Parts.size(), 6u);
    for (int face = 0; face < 6; ++face) {
        const auto& part = box.Parts[static_cast<std::size_t>(face)];
        EXPECT_EQ(part.Face, face);
        EXPECT_EQ(part.Count, 6u);
        for (std::uint32_t i = part.First; i < part.First + part.Count; ++i)
            EXPECT_EQ(box.Normals[box.Indices[i]], normals[face]);
    }
}

TEST(MeshFactory, BoxFacePicturesReadUprightFromOutside)
{
    // A picture's top (v = 0) is up on the sides, toward +z on the top; its left (u = 0) is on the viewer's left.
    const Mesh box = MeshFactory::Box();
    auto corner = [&](int face, glm::vec2 uv) {
        const auto& part = box.Parts[static_cast<std::size_t>(face)];
        for (std::uint32_t i = part.First; i < part.First + part.Count; ++i)
            if (box.Uvs[box.Indices[i]] == uv)
                return box.Positions[box.Indices[i]];
        return glm::vec3(99.0f);
    };
    // The front face (-z) as the default camera sees it: top left is -x, +y.
    EXPECT_EQ(corner(5, {0, 0}), glm::vec3(-0.5f, 0.5f, -0.5f));
    EXPECT_EQ(corner(5, {1, 1}), glm::vec3(0.5f, -0.5f, -0.5f));
    // The back face (+z) is seen from behind, so its left is +x.
    EXPECT_EQ(corner(4, {0, 0}), glm::vec3(0.5f, 0.5f, 0.5f));
    // The top (+y) reads with its top toward +z.
    EXPECT_EQ(corner(2, {0, 0}), glm::vec3(-0.5f, 0.5f, 0.5f));
}

TEST(MeshFactory, RoundedBoxKeepsFlatMiddlesAndOneRimPart)
{
    const Mesh box = MeshFactory::RoundedBox({1, 1, 1}, 0.2f, 4);
    ASSERT_EQ(box.Parts.size(), 7u);
    for (int face = 0; face < 6; ++face) {
        const auto& part = box.Parts[static_cast<std::size_t>(face)];
        EXPECT_EQ(part.Face, face);
        EXPECT_EQ(part.Count, 6u);
        for (std::uint32_t i = part.First; i < part.First + part.Count; ++i) {
            // The flat middle ends where the rims start, at half the side less the radius.
            const glm::vec3 p = box.Positions[box.Indices[i]];
            EXPECT_NEAR(glm::length(p - glm::dot(p, box.Normals[box.Indices[i]]) * box.Normals[box.Indices[i]]),
                std::sqrt(2.0f) * 0.3f, 1e-5f);
        }
    }
    EXPECT_EQ(box.Parts[6].Face, -1);
    // Every rim vertex lies on a ball of the radius around the inner box.
    for (std::size_t i = 0; i < box.Positions.size(); ++i) {
        const glm::vec3 core = glm::clamp(box.Positions[i], glm::vec3(-0.3f), glm::vec3(0.3f));
        EXPECT_NEAR(glm::length(box.Positions[i] - core), 0.2f, 1e-5f);
    }
    // Zero segments or radius is the plain box.
    EXPECT_EQ(MeshFactory::RoundedBox({1, 1, 1}, 0.2f, 0).Positions.size(), 24u);
}

TEST(MeshFactory, FlattenGivesEachTriangleItsFaceNormal)
{
    const Mesh sphere = MeshFactory::Sphere(1.0f, 8, 4);
    const Mesh flat = MeshFactory::Flatten(sphere);
    EXPECT_EQ(flat.Positions.size(), sphere.Indices.size());
    EXPECT_EQ(flat.TriangleCount(), sphere.TriangleCount());
    for (std::size_t i = 0; i < flat.Indices.size(); i += 3) {
        EXPECT_EQ(flat.Normals[i], flat.Normals[i + 1]);
        EXPECT_EQ(flat.Normals[i], flat.Normals[i + 2]);
    }
}

} // namespace
