/*
 * Starts a scene load and hangs the next step on the loaded event, which lets LoadSceneAsync chain
 * two loads: the empty scene, then the wanted one.
 */
#include "common/extensions/scenes.h"

#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace Tavrel::Common::Exrensions {
namespace {

bool LoadThen(std::string_view name, std::function<void()> onLoaded) {
    static const int listener = 0;
    if (!Scene::Load(name))
        return false;
    Scene::OnLoaded().Add(&listener, [onLoaded = std::move(onLoaded)](int) {
        // Unsubscribes before the callback, which may start another load under the same key; in
        // the other order, that new subscription would be removed as well.
        Scene::OnLoaded().RemoveAll(&listener);
        onLoaded();
    });
    return true;
}

} // namespace

bool LoadSceneAsync(std::string_view name) {
    // The name is copied into a string because the caller's view may be gone by the time the empty
    // scene has loaded.
    return !name.empty() && LoadThen("EmptyScene", [next = std::string(name)] {
        Resources::UnloadUnused();
        LoadSceneNext(next);
    });
}

void LoadSceneNext(std::string_view name) {
    if (LoadThen(name, [] { Time::SetScale(1); }))
        Time::SetScale(0);
}

} // namespace Tavrel::Common::Exrensions
