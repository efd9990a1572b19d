#pragma once

#include <benchmark/benchmark.h>

#include "bench/BenchServices.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/Gl.h"

/// Times whole drawn frames of 1/60 s of the engine's scene, after 30 to settle, and counts the objects and
/// draw calls of the last one. The GPU's share is waited for, so each frame is counted whole and frames do
/// not pile up.
inline void TimeDrawnFrames(
    benchmark::State& state, platform::Engine& engine, BenchServices& services, const platform::Renderer& renderer)
{
    for (int i = 0; i < 30; ++i)
        engine.RunFrame(1.0 / 60.0);
    glFinish();
    for (auto _ : state) {
        engine.RunFrame(1.0 / 60.0);
        services.clock.Advance(1.0 / 60.0);
        glFinish();
    }
    state.counters["objects"] = renderer.LastFrame().Objects;
    state.counters["draw_calls"] = renderer.LastFrame().DrawCalls;
}
