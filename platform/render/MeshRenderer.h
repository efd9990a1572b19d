#pragma once

#include <memory>

#include "platform/core/ColourTarget.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace platform {

/// Draws a mesh at its object's node with a material, while enabled and active in the hierarchy.
/// Its colour is the material's, so fades and colour tracks reach it as a ColourTarget.
class MeshRenderer : public Component, public ColourTarget {
public:
    MeshRenderer() = default;
    /// A renderer of `mesh`, shared and never changed once drawn (give a new one to change the shape).
    explicit MeshRenderer(std::shared_ptr<const platform::Mesh> mesh, platform::Material material = {})
        : Mesh(std::move(mesh)), Material(std::move(material))
    {
    }

    std::shared_ptr<const platform::Mesh> Mesh;
    platform::Material Material;

    glm::vec4 Colour() const override { return Material.Colour; }
    void SetColour(glm::vec4 colour) override { Material.Colour = colour; }
};

} // namespace platform
