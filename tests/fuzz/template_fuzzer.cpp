#include "engine/core/data_node.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "fuzz/fuzzed_game.h"

// Builds the template, has its components check themselves, and clones it where it cannot wake.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Engine;
    Testing::FuzzedEngine();
    if (const GameObject* root = Templates::Build(DataFile::Parse(Testing::AsText(data, size), "fuzzed"))) {
        for (const Component* component : root->GetComponentsInChildren<Component>(true))
            component->Validate();
        GameObject& shelf = GameObject::Create("Shelf");
        shelf.SetActive(false);
        Instantiate(*root, &shelf.GetTransform());
    }
    Scene::Shutdown();
    return 0;
}
