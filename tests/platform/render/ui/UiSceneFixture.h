#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/services/RecordingServices.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"

namespace ui_render_test {

/// An engine with one empty scene, a window of `screen` pixels and helpers that put a canvas, images and
/// labels into it, for tests of how the interface is drawn.
class UiSceneFixture : public ::testing::Test, protected platform::RecordingServices {
protected:
    // Every fixture's clock starts on New Year's Day 2026, its random source seeded with 7.
    UiSceneFixture() : RecordingServices(platform::LocalDateTime::FromCivil(2026, 1, 1), 7) {}

    void SetUp() override
    {
        engine = std::make_unique<platform::Engine>(
            Engine(), std::vector<platform::SceneBuilder>{[](platform::Scene&) {}});
        engine->Boot(0);
        engine->SetScreenSize(screen);
        std::string error;
        const platform::FontLibrary* installed = platform::FontLibrary::InstalledOrDefault(error);
        ASSERT_TRUE(installed) << error;
        fonts = installed;
    }

    platform::Scene& scene() { return engine->ActiveScene(); }

    void SetScreen(glm::ivec2 size)
    {
        screen = size;
        engine->SetScreenSize(size);
    }

    platform::SceneObject& AddCanvas(const std::string& name = "Canvas", platform::SceneObject* parent = nullptr)
    {
        platform::SceneObject& object = scene().CreateObject(name, parent);
        object.AddComponent<platform::Canvas>();
        return object;
    }

    /// An object under `parent` whose rect's top left corner is at `topLeft` of the canvas (reference pixels).
    platform::SceneObject& Place(
        platform::SceneObject& parent, const std::string& name, glm::vec2 topLeft, glm::vec2 size)
    {
        platform::SceneObject& object = scene().CreateObject(name, &parent);
        auto& rect = object.AddComponent<platform::RectNode>();
        rect.AnchorAt({0.0f, 0.0f}, size);
        object.GetNode().SetLocalPosition({topLeft.x, topLeft.y, 0.0f});
        return object;
    }

    platform::Image& AddImage(
        platform::SceneObject& parent, const std::string& name, glm::vec2 topLeft, glm::vec2 size, glm::vec4 colour)
    {
        auto& image = Place(parent, name, topLeft, size).AddComponent<platform::Image>();
        image.SetColour(colour);
        return image;
    }

    platform::Label& AddLabel(platform::SceneObject& parent, const std::string& name, glm::vec2 topLeft, glm::vec2 size,
        const std::string& text, glm::vec4 colour = glm::vec4(1.0f))
    {
        auto& label = Place(parent, name, topLeft, size).AddComponent<platform::Label>();
        label.Text = text;
        label.SetColour(colour);
        return label;
    }

    glm::ivec2 screen{540, 960};
    const platform::FontLibrary* fonts = nullptr;
    std::unique_ptr<platform::Engine> engine;
};

} // namespace ui_render_test
