#pragma once

#include <array>
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

namespace scenes {

/// The dice's own colour (0xRRGGBB), around every face picture.
inline constexpr unsigned DieCream = 0xfff7e8;

/// What the three dice share: one rounded cube, one flat picture for the switchable face, and the
/// pictures, so that the dice cost no more textures or meshes than one.
struct DieKit {
    std::shared_ptr<const platform::Mesh> Cube;
    std::shared_ptr<const platform::Mesh> FaceQuad;
    /// Cream with a big coloured pictogram on five faces: +x gold coins, -x `Bronya` shield, +y `Izumrud`
    /// emerald, -y `Almaz` diamond, -z `Sunduk` chest; +z is covered by the switchable pictures.
    platform::Material Body;
    /// The switchable `Attaka` face: [0] the bomb of the attack, [1] the compass, [2] the book.
    std::array<platform::Material, 3> Grani;
};

/// Makes the shared die parts. The face pictures are drawn once a process and kept.
DieKit MakeDieKit();

/// Gives `die` (an arena die of edge 1) its model, and adds the three switchable pictures just outside its
/// +z face as children named "Grani0" to "Grani2": the bomb shown, the compass and the book hidden.
/// Returns those three objects, owned by the scene.
std::array<platform::SceneObject*, 3> AddDieModel(
    platform::Scene& scene, platform::SceneObject& die, const DieKit& kit);

} // namespace scenes
