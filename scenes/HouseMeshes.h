#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/building/HouseData.h"
#include "platform/render/Mesh.h"

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

namespace scenes {

/// The meshes of the house's objects, made once for each shape and size and shared by every object
/// that has them.
class HouseMeshes {
public:
    /// The mesh of `shape` filling `size` world units, centred on its origin; shared, never changed.
    std::shared_ptr<const platform::Mesh> Of(HouseShape shape, glm::vec3 size);

private:
    std::map<std::tuple<int, float, float, float>, std::shared_ptr<const platform::Mesh>> m_meshes;
};

/// An object named `name` under `parent` that shows `object` posed in the parent's frame, at scale 1 so
/// that growing it in keeps its proportions.
platform::SceneObject& AddHouseObject(platform::Scene& scene, platform::SceneObject& parent, const std::string& name,
    const HouseObject& object, HouseMeshes& meshes);

/// One mesh of every object of `objects`, each in its colour and pose, to draw a simplified group in one call.
platform::Mesh MergedHouseMesh(const std::vector<HouseObject>& objects, HouseMeshes& meshes);

} // namespace scenes
