#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Component.h"
#include "platform/render/MeshRenderer.h"

namespace scenes {

/// Gives its object's renderer a mesh made the first time the object is shown: a large merged mesh that
/// most runs never show (a finished house, a group's simplified form) then costs no memory until then.
class MeshWhenShown : public platform::Component {
public:
    explicit MeshWhenShown(std::function<std::shared_ptr<const platform::Mesh>()> make) : m_make(std::move(make)) {}

protected:
    void OnEnable() override
    {
        auto* renderer = Object().GetComponent<platform::MeshRenderer>();
        if (renderer && !renderer->Mesh)
            renderer->Mesh = m_make();
    }

private:
    std::function<std::shared_ptr<const platform::Mesh>()> m_make;
};

} // namespace scenes
