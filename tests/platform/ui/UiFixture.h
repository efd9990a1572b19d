#pragma once

#include <string>
#include <vector>

#include "../core/CoreFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectNode.h"

namespace ui_test {

/// A handler that writes down every pointer call it gets.
class PointerProbe : public platform::Component, public platform::PointerHandler {
public:
    struct Call {
        std::string kind;
        platform::PointerData data;
    };
    std::vector<Call> calls;

    void OnPointerDown(const platform::PointerData& data) override { calls.push_back({"down", data}); }
    void OnPointerUp(const platform::PointerData& data) override { calls.push_back({"up", data}); }
    void OnDrag(const platform::PointerData& data) override { calls.push_back({"drag", data}); }
};

/// A real engine with a canvas-based scene that a test fills through `build`, in a window of `screen`
/// pixels, and pointer events sent at canvas points as a finger would.
class UiFixture : public core_test::CoreFixture {
protected:
    glm::ivec2 screen{540, 960};
    platform::Canvas* canvas = nullptr;

    /// Boots a scene holding a canvas, lets `build` fill it, and runs the frame that starts everything.
    void BootUi(std::function<void(platform::Scene&, platform::SceneObject& root)> fill)
    {
        build = [this, fill](platform::Scene& s) {
            platform::SceneObject& root = s.CreateObject("Canvas");
            canvas = &root.AddComponent<platform::Canvas>();
            fill(s, root);
        };
        Boot();
        engine->SetScreenSize(screen);
        Frames(1);
    }

    /// A UI object laid out at `anchor` of its parent with its pivot there too, offset by `offset`.
    static platform::RectNode& Place(platform::Scene& s, const std::string& name, platform::SceneObject& parent,
        glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = {0, 0})
    {
        platform::SceneObject& object = s.CreateObject(name, &parent);
        auto& rect = object.AddComponent<platform::RectNode>();
        rect.AnchorAt(anchor, size);
        object.GetNode().SetLocalPosition({offset.x, offset.y, 0});
        return rect;
    }

    /// A button with an image of its own that counts its clicks into `clicks[name]`.
    platform::Button& MakeButton(platform::Scene& s, const std::string& name, platform::SceneObject& parent,
        glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = {0, 0})
    {
        platform::SceneObject& object = Place(s, name, parent, anchor, size, offset).Object();
        auto& image = object.AddComponent<platform::Image>();
        auto& button = object.AddComponent<platform::Button>();
        button.TargetImage = &image;
        button.OnClick = [this, name] { clicks.push_back(name); };
        return button;
    }

    /// Queues one pointer event at a canvas point, in window pixels as the window would send it.
    void Send(platform::PointerEvent::Kind kind, glm::vec2 canvasPoint, int pointerId = 0)
    {
        engine->QueuePointerEvent({kind, pointerId, canvas->CanvasToWindow(canvasPoint)});
    }
    void Down(glm::vec2 at, int id = 0) { Send(platform::PointerEvent::Kind::Down, at, id); }
    void Move(glm::vec2 at, int id = 0) { Send(platform::PointerEvent::Kind::Move, at, id); }
    void Up(glm::vec2 at, int id = 0) { Send(platform::PointerEvent::Kind::Up, at, id); }
    /// A down and an up at one canvas point, delivered in the next frame.
    void Tap(glm::vec2 at, int id = 0)
    {
        Down(at, id);
        Up(at, id);
        Frames(1);
    }

    std::vector<std::string> clicks;
};

} // namespace ui_test
