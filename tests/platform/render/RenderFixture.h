#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/GlTestContext.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/services/RecordingServices.h"

namespace render_test {

/// The first channel in which two pictures of the window differ by more than `tolerance`, as a sentence;
/// empty when alike. The window has no alpha of its own, so only colour is compared.
inline std::string Difference(const platform::Bitmap& a, const platform::Bitmap& b, int tolerance)
{
    if (a.Width != b.Width || a.Height != b.Height)
        return "the pictures differ in size";
    for (int y = 0; y < a.Height; ++y)
        for (int x = 0; x < a.Width; ++x)
            for (int c = 0; c < 3; ++c) {
                const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.Width) + static_cast<std::size_t>(x)) * 4
                    + static_cast<std::size_t>(c);
                if (std::abs(int(a.Pixels[i]) - int(b.Pixels[i])) > tolerance)
                    return "pixel " + std::to_string(x) + ", " + std::to_string(y) + " channel " + std::to_string(c)
                        + ": " + std::to_string(a.Pixels[i]) + " kept, " + std::to_string(b.Pixels[i]) + " drawn whole";
            }
    return {};
}

/// A GL context, a renderer, an off-screen target and an empty scene to fill; Draw returns the picture.
class RenderFixture : public ::testing::Test, protected platform::RecordingServices {
protected:
    // Every fixture's clock starts on New Year's Day 2026, its random source seeded with 7.
    RenderFixture() : RecordingServices(platform::LocalDateTime::FromCivil(2026, 1, 1), 7) {}

    static constexpr glm::ivec2 Size{128, 128};

    void SetUp() override
    {
        RENDER_TEST_NEED_GL(context);
        std::string error;
        renderer = platform::Renderer::Create(error);
        ASSERT_TRUE(renderer) << error;
        target = platform::OffscreenTarget::Create(Size, error);
        ASSERT_TRUE(target) << error;
        engine = std::make_unique<platform::Engine>(
            Engine(), std::vector<platform::SceneBuilder>{[](platform::Scene&) {}});
        engine->Boot(0);
        scene().ClearColor = Clear;
    }

    void TearDown() override
    {
        // GL objects go while the context still exists.
        target.reset();
        renderer.reset();
        engine.reset();
    }

    platform::Scene& scene() { return engine->ActiveScene(); }

    /// A camera at `position` turned by Euler angles `degrees`.
    platform::Camera& AddCamera(glm::vec3 position, glm::vec3 degrees = glm::vec3(0.0f))
    {
        auto& object = scene().CreateObject("Camera");
        object.GetNode().SetLocalPosition(position);
        object.GetNode().SetLocalEulerAngles(degrees);
        return object.AddComponent<platform::Camera>();
    }

    platform::DirectionalLight& AddLight(glm::vec3 degrees)
    {
        auto& object = scene().CreateObject("Light");
        object.GetNode().SetLocalEulerAngles(degrees);
        return object.AddComponent<platform::DirectionalLight>();
    }

    platform::MeshRenderer& AddBox(std::string name, glm::vec3 position, glm::vec3 size, glm::vec4 colour)
    {
        auto& object = scene().CreateObject(std::move(name));
        object.GetNode().SetLocalPosition(position);
        platform::Material material;
        material.Colour = colour;
        return object.AddComponent<platform::MeshRenderer>(
            std::make_shared<platform::Mesh>(platform::MeshFactory::Box(size)), material);
    }

    /// A light grey square of `side` on the ground that takes shadows and casts none.
    platform::MeshRenderer& AddGround(float side)
    {
        auto& ground = scene().CreateObject("Ground");
        platform::Material grey;
        grey.Colour = {0.8f, 0.8f, 0.8f, 1.0f};
        grey.CastShadows = false;
        return ground.AddComponent<platform::MeshRenderer>(
            std::make_shared<platform::Mesh>(platform::MeshFactory::Plane({side, side})), grey);
    }

    platform::Bitmap Draw()
    {
        target->Bind();
        renderer->Draw(scene(), Size);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        return target->Read();
    }

    /// The pixel at `x`, `y` (from the top left) in [0, 1] per channel.
    static glm::vec4 At(const platform::Bitmap& bitmap, int x, int y)
    {
        const auto* p = &bitmap.Pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.Width)
                                           + static_cast<std::size_t>(x))
            * 4];
        return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    }

    static constexpr glm::vec4 Clear{0.1f, 0.1f, 0.3f, 1.0f};

    GlTestContext context;
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<platform::Renderer> renderer;
    std::unique_ptr<platform::OffscreenTarget> target;
};

} // namespace render_test
