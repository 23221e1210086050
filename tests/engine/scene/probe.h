#pragma once

#include "engine/core/time.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace Engine {

// Writes its hooks, as "Name.Hook", into a journal that all probes share.
class Probe : public Component {
public:
    static inline std::vector<std::string> journal;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(std::string_view hook) const { journal.push_back(GetGameObject().Name() + '.' + std::string(hook)); }
};

// The scene alone, without the other systems of a frame.
class BareSceneTest : public testing::Test {
protected:
    void TearDown() override { Scene::Shutdown(); }

    static void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Time::Advance(0.0625);
            Scene::UpdateComponents();
            Scene::UpdateRoutines();
            Scene::LateUpdate();
            Scene::EndFrame();
        }
    }
};

} // namespace Engine
