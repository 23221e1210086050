/*
 * Loads the asset files of each kind through the engine's own loaders and returns how many files
 * were looked at. Problems do not show in that number: they go to the log as errors, and the
 * caller compares error counts. Templates and scenes are also built into objects whose components
 * validate themselves, both through ValidateComponents.
 */
#include "check/asset_checks.h"

#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace Check {
namespace {

using namespace Engine;

template <class T>
std::vector<Asset<T>> LoadAll() {
    // An asset goes into the list even if it failed to load, so the size is the number of files
    // and users must test an entry before using it.
    std::vector<Asset<T>> assets;
    for (const std::string_view extension : T::EXTENSIONS) {
        for (const std::string& path : Resources::List(extension))
            assets.push_back(Resources::Load<T>(path));
    }
    return assets;
}

int Count(const auto& things) {
    return static_cast<int>(things.size());
}

// A component names only its object, so a line is added that says which file to open. Building the file has already
// reported the parts that it lacks, and the component's Validate reports the rest.
void ValidateComponents(const auto& build, std::string_view path, std::string_view extension) {
    const int errorsBefore = Log::ErrorCount();
    // A failed build gives null and there is nothing to validate, but the errors it logged still
    // get the line that names the file.
    if (const GameObject* root = build())
        for (const Component* component : root->GetComponentsInChildren<Component>(true))
            component->Validate();
    if (Log::ErrorCount() > errorsBefore)
        fmt::print(stderr, "  in {}{}\n", path, extension);
}

} // namespace

int CheckPictures() {
    return Count(LoadAll<Sprite>());
}

int CheckModels() {
    return Count(LoadAll<Model>());
}

int CheckSounds() {
    const std::vector<Asset<AudioClip>> clips = LoadAll<AudioClip>();
    for (const Asset<AudioClip>& clip : clips) {
        // Asks for the audio data as well, so that a fault in it is met here and not first during
        // play.
        if (clip)
            clip->LoadAudioData();
    }
    return Count(clips);
}

int CheckAnimations() {
    return Count(LoadAll<AnimatorController>()) + Count(LoadAll<KeyframeClip>());
}

int CheckTemplates() {
    const std::vector<std::string> paths = Resources::List(Templates::EXTENSION);
    for (const std::string& path : paths) {
        // Abstract templates are not built on their own, yet they count in the result.
        if (!Templates::IsAbstract(path))
            ValidateComponents([&] { return Templates::Load(path); }, path, Templates::EXTENSION);
    }
    return Count(paths);
}

int CheckScenes() {
    // Goes through the scenes in two directions: first each scene that the settings number must
    // have a file, then each scene file found is built, whether numbered or not.
    for (const std::string& numbered : Scene::Paths()) {
        if (!Resources::Locate(numbered, Scene::EXTENSION))
            Log::Error("[Check] Settings/Scenes: there is no scene \"{}\"", numbered);
    }
    const std::vector<std::string> paths = Resources::List(Scene::EXTENSION);
    for (const std::string& path : paths) {
        if (const std::optional<std::string> file = Resources::Locate(path, Scene::EXTENSION))
            ValidateComponents([&] { return Templates::Build(DataFile::Open(*file)); }, path, Scene::EXTENSION);
    }
    return Count(paths);
}

} // namespace Check
