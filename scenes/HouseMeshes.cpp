#include "scenes/HouseMeshes.h"

#include <algorithm>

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
