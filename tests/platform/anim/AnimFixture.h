#pragma once

#include <glm/vec4.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/ColourTarget.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"

#include "../core/CoreFixture.h"

namespace anim_test {

/// A stand-in for an image or a mesh: a component with one colour that animations may set.
class Swatch : public platform::Component, public platform::ColourTarget {
public:
    glm::vec4 colour{0.2f, 0.4f, 0.6f, 1.0f};
    glm::vec4 Colour() const override { return colour; }
    void SetColour(glm::vec4 value) override { colour = value; }
};

/// An engine whose scene holds one object "Rig" with an Animator, which each test fills in `setup`.
class AnimFixture : public core_test::CoreFixture {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    platform::SceneObject* rig = nullptr;
    platform::Animator* animator = nullptr;

    /// Boots the scene, letting `setup` add children and states before the first frame.
    template <class Setup> void BootRig(Setup setup)
    {
        build = [this, setup](platform::Scene& s) {
            rig = &s.CreateObject("Rig");
            animator = &rig->AddComponent<platform::Animator>();
            setup(s);
        };
        Boot();
    }
};

} // namespace anim_test
