#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/services/RecordingServices.h"

namespace core_test {

/// A component whose hooks write what happened into a shared log.
class Probe : public platform::Component {
public:
    std::vector<std::string>* log = nullptr;
    std::string label = "probe";
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onUpdate;

    using Component::StartSequence;

protected:
    void OnEnable() override { Write("enable"); }
    void OnDisable() override { Write("disable"); }
    void Start() override
    {
        Write("start");
        if (onStart)
            onStart(*this);
    }
    void Update() override
    {
        if (onUpdate)
            onUpdate(*this);
    }
    void FixedUpdate() override { Write("fixed"); }
    void OnDestroy() override { Write("destroy"); }

private:
    void Write(const std::string& what)
    {
        if (log)
            log->push_back(label + ":" + what);
    }
};

/// An engine with two empty scenes that a test fills through `build`, and the fakes behind it.
class CoreFixture : public ::testing::Test, protected platform::RecordingServices {
protected:
    // Every fixture's clock starts on New Year's Day 2026, its random source seeded with 7.
    CoreFixture() : RecordingServices(platform::LocalDateTime::FromCivil(2026, 1, 1), 7) {}

    std::function<void(platform::Scene&)> build = [](platform::Scene&) {};

    void Boot(int index = 0)
    {
        auto builder = [this](platform::Scene& scene) { build(scene); };
        engine = std::make_unique<platform::Engine>(Engine(), std::vector<platform::SceneBuilder>{builder, builder});
        engine->Boot(index);
    }
    platform::Scene& scene() { return engine->ActiveScene(); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            engine->RunFrame(1.0 / 60.0);
    }

    std::unique_ptr<platform::Engine> engine;
};

} // namespace core_test
