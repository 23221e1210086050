/*
 * Holds the lists of animators, clip players and sockets that take part in the frame, and goes
 * through them in a fixed order.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/bone_socket.h"
#include "engine/animation/clip_player.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

[[clang::no_destroy]] ActiveList<Animator> animators;
[[clang::no_destroy]] ActiveList<ClipPlayer> players;
[[clang::no_destroy]] ActiveList<BoneSocket> sockets;

} // namespace

void Animation::Step() {
    const float deltaTime = Time::DeltaTime();
    animators.ForEach([&](Animator& animator) { animator.Advance(deltaTime); });
    players.ForEach([&](ClipPlayer& player) { player.Advance(deltaTime); });
    // Last, so that sockets follow what was moved in this step and not in the one before.
    sockets.ForEach([](BoneSocket& socket) { socket.Follow(); });
}

ActiveList<Animator>& Animation::Animators() {
    return animators;
}

ActiveList<ClipPlayer>& Animation::Players() {
    return players;
}

ActiveList<BoneSocket>& Animation::Sockets() {
    return sockets;
}

} // namespace Engine
