#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Mesh.h"

namespace platform {

/// The shapes the game builds with, made on the CPU. Each is centred on its origin, sized by its
/// parameters in world units, with outward normals and clockwise front faces (see Mesh).
namespace MeshFactory {

/// A box of `size`, flat shaded, with one part per face (+x, -x, +y, -y, +z, -z) whose uvs span the
/// whole face as seen from outside: up is +y on the sides, +z on the top and -z on the bottom.
Mesh Box(glm::vec3 size = glm::vec3(1.0f));

/// A box of `size` whose edges and corners are rounded with `radius` (clamped to half the smallest side)
/// in `segments` steps a quarter turn. Faces 0 to 5 are the flat middles, with uvs as on Box; the rounded
/// rims form one part of face -1. A radius or segment count of zero gives Box.
Mesh RoundedBox(glm::vec3 size, float radius, int segments = 3);

/// A cylinder along y of `radius` and `height`, with `segments` (at least 3) around; smooth sides, flat caps.
Mesh Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);

/// A cone along y with its tip at +height / 2 and its base of `radius` at -height / 2; smooth sides, flat base.
Mesh Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);

/// A smooth sphere of `radius` with `segments` (at least 3) around and `rings` (at least 2) from pole to pole.
Mesh Sphere(float radius = 0.5f, int segments = 24, int rings = 12);

/// A flat rectangle in the x-z plane of `size` (x, z), facing +y, its picture's top toward +z.
Mesh Plane(glm::vec2 size = glm::vec2(1.0f));

/// A triangular prism: a floor of `size` x by z at -y / 2, a ridge along z at +y / 2. `ridge` places the ridge
/// across x as a fraction of the width in [-0.5, 0.5]: 0 is a gable roof, -0.5 or 0.5 a wedge with one
/// upright side. Flat shaded.
Mesh Prism(glm::vec3 size = glm::vec3(1.0f), float ridge = 0.0f);

/// A gable roof: Prism with its ridge in the middle.
inline Mesh Roof(glm::vec3 size = glm::vec3(1.0f))
{
    return Prism(size, 0.0f);
}
/// A wedge: Prism with its ridge over the -x side, the slope falling toward +x.
inline Mesh Wedge(glm::vec3 size = glm::vec3(1.0f))
{
    return Prism(size, -0.5f);
}

/// The same surface with every triangle's own vertices and its face normal, for a faceted low-poly look.
Mesh Flatten(const Mesh& mesh);

} // namespace MeshFactory

} // namespace platform
