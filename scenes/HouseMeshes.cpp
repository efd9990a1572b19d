#include "scenes/HouseMeshes.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/MergedMesh.h"

namespace scenes {

namespace {

// Round shapes are made at unit size and stretched, so a bush may be wider than it is tall.
platform::Mesh Stretched(const platform::Mesh& unit, glm::vec3 size)
{
    platform::Mesh mesh;
    AppendMesh(mesh, unit, glm::vec3(0.0f), glm::vec4(1.0f), glm::vec3(0.0f), size);
    return mesh;
}

// A hip roof of `size`: four slopes of one pitch from the eaves of its footprint up to a ridge along the
// longer side, a point over a square; each face flat, and its floor.
platform::Mesh HipRoof(glm::vec3 size)
{
    const glm::vec3 h = size * 0.5f;
    const float run = std::min(h.x, h.z);
    const glm::vec3 ridge{h.x - run, h.y, h.z - run}; // the ridge's ends are at (+-x, y, +-z)
    platform::Mesh mesh;
    // A flat face of three or four corners, wound clockwise as seen from outside.
    auto face = [&mesh, size](std::initializer_list<glm::vec3> given) {
        // Over a square the ridge is a point, and a slope's two top corners are one.
        std::vector<glm::vec3> corners;
        for (glm::vec3 corner : given)
            if (corners.empty() || corners.back() != corner)
                corners.push_back(corner);
        glm::vec3 normal(0.0f);
        glm::vec3 middle(0.0f);
        for (size_t k = 0; k < corners.size(); ++k) {
            normal += glm::cross(corners[k], corners[(k + 1) % corners.size()]);
            middle += corners[k] / static_cast<float>(corners.size());
        }
        // Outward is away from the roof's middle, a little above its floor.
        const bool inward = glm::dot(normal, middle - glm::vec3(0.0f, -0.5f * size.y + 1e-3f, 0.0f)) < 0.0f;
        normal = glm::normalize(inward ? -normal : normal);
        const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
        for (glm::vec3 corner : corners) {
            mesh.Positions.push_back(corner);
            mesh.Normals.push_back(normal);
            mesh.Uvs.push_back({0.5f + corner.x / size.x, 0.5f + corner.z / size.z});
        }
        for (std::uint32_t k = 1; k + 1 < static_cast<std::uint32_t>(corners.size()); ++k) {
            if (inward)
                mesh.Indices.insert(mesh.Indices.end(), {first, first + k + 1, first + k});
            else
                mesh.Indices.insert(mesh.Indices.end(), {first, first + k, first + k + 1});
        }
    };
    const float y0 = -h.y;
    const glm::vec3 a{-h.x, y0, -h.z}, b{h.x, y0, -h.z}, c{h.x, y0, h.z}, d{-h.x, y0, h.z};
    const glm::vec3 r0{-ridge.x, h.y, -ridge.z}, r1{ridge.x, h.y, ridge.z};
    if (h.x >= h.z) {
        face({a, r0, r1, b}); // the slope toward -z
        face({c, r1, r0, d}); // toward +z
        face({b, r1, c});     // the hipped ends
        face({d, r0, a});
    } else {
        face({d, r0, r1, c});
        face({b, r1, r0, a});
        face({a, r0, b});
        face({c, r1, d});
    }
    face({a, b, c, d}); // the floor
    mesh.Parts.push_back({0, static_cast<std::uint32_t>(mesh.Indices.size()), 0});
    return mesh;
}

platform::Mesh MakeMesh(HouseShape shape, glm::vec3 size)
{
    using namespace platform::MeshFactory;
    switch (shape) {
    case HouseShape::Box:
        return Box(size);
    case HouseShape::RoundedBox:
        // Soft edges that stay small on big walls and do not swallow thin boards; edges this small look as
        // round in two steps as in three, at half the triangles.
        return RoundedBox(size, std::min(0.08f, 0.25f * std::min({size.x, size.y, size.z})), 2);
    case HouseShape::Cylinder:
        return Stretched(Cylinder(0.5f, 1.0f, 20), size);
    case HouseShape::Cone:
        return Stretched(Cone(0.5f, 1.0f, 20), size);
    case HouseShape::Sphere:
        return Stretched(Sphere(0.5f, 18, 10), size);
    case HouseShape::Plane:
        return Plane({size.x, size.z});
    case HouseShape::Prism:
    case HouseShape::Roof:
        return Roof(size);
    case HouseShape::Wedge:
        return Wedge(size);
    case HouseShape::Hip:
        return HipRoof(size);
    }
    return Box(size);
}

} // namespace

std::shared_ptr<const platform::Mesh> HouseMeshes::Of(HouseShape shape, glm::vec3 size)
{
    auto& mesh = m_meshes[{static_cast<int>(shape), size.x, size.y, size.z}];
    if (!mesh)
        mesh = std::make_shared<platform::Mesh>(MakeMesh(shape, size));
    return mesh;
}

platform::SceneObject& AddHouseObject(platform::Scene& scene, platform::SceneObject& parent, const std::string& name,
    const HouseObject& object, HouseMeshes& meshes)
{
    platform::SceneObject& made = scene.CreateObject(name, &parent);
    made.SetTag(object.Tag);
    made.GetNode().SetLocalPosition(object.Position);
    made.GetNode().SetLocalEulerAngles(object.Rotation);
    platform::Material material;
    material.Colour = object.Colour;
    made.AddComponent<platform::MeshRenderer>(meshes.Of(object.Shape, object.Size), material);
    return made;
}

platform::Mesh MergedHouseMesh(const std::vector<HouseObject>& objects, HouseMeshes& meshes)
{
    platform::Mesh merged;
    for (const HouseObject& object : objects)
        AppendMesh(merged, *meshes.Of(object.Shape, object.Size), object.Position, object.Colour, object.Rotation);
    return merged;
}

} // namespace scenes
