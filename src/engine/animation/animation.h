#pragma once

#include "engine/core/active_list.h"

namespace Engine {

class Animator;
class BoneSocket;
class ClipPlayer;

// The frame's animation step. It visits only what is moving: an animator whose states have all ended is left out
// until it is told something new.
class Animation {
public:
    // Advances animators and clip players, sending their events, then moves the sockets.
    static void Step();

private:
    friend class Animator;
    friend class BoneSocket;
    friend class ClipPlayer;

    static ActiveList<Animator>& Animators();
    static ActiveList<ClipPlayer>& Players();
    static ActiveList<BoneSocket>& Sockets();
};

} // namespace Engine
