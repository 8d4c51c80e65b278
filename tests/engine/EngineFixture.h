/*
 * Runs a real engine without a window loop: each test gets a fresh runtime on its own temporary
 * folder and steps it by hand in sixtieths of a second. Restart replaces the runtime but keeps the
 * folder, so saved data can be checked across runs. TearDown fails a test that leaves errors in
 * the Boundary.
 */
#pragma once

#include "driver/TemporaryFolder.h"
#include "engine/host/Runtime.h"

#include <gmock/gmock.h>

// The engine with its services and an empty scene, on a 450x800 screen.
class EngineFixture : public testing::Test {
protected:
    void Frames(int count = 1)
    {
        for (int i = 0; i < count; ++i) runtime->engine.Step(1.0 / 60);
    }
    // Rounds to whole frames: 0.1 s is 6 steps.
    void Seconds(double seconds) { Frames(int(std::lround(seconds * 60))); }

    template <class T, class... Arguments>
    static engine::Ref<T> Spawn(Arguments&&... arguments)
    {
        return engine::Scenes::Root().AddChild("test").Add<T>(std::forward<Arguments>(arguments)...);
    }

    void Restart()
    {
        runtime.reset();
        runtime.emplace(folder.Path(), engine::Engine::Setup(), false);
    }

    void SetUp() override { Restart(); }
    void TearDown() override { EXPECT_THAT(engine::Boundary::Errors(), testing::IsEmpty()); }

    // Declared before the runtime, so it is destroyed after it.
    TemporaryFolder folder;
    std::optional<engine::Runtime> runtime;
};
