#include "engine/core/ref.h"

#include <cstdio>
#include <cstdlib>

namespace Engine {
namespace {

[[clang::no_destroy]] constinit std::vector<std::uint32_t> freeSlots;

} // namespace

Object::Object() {
    if (freeSlots.empty()) {
        _instanceId.slot = static_cast<std::uint32_t>(_generations.size());
        _generations.push_back(1);
    } else {
        _instanceId.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    _instanceId.generation = _generations[_instanceId.slot];
}

Object::~Object() {
    // A slot whose generations have run out is retired.
    if (++_generations[_instanceId.slot] != 0)
        freeSlots.push_back(_instanceId.slot);
}

void AbortOnNullRef() {
    std::fputs("A null or destroyed Ref was dereferenced.\n", stderr);
    std::abort();
}

} // namespace Engine
