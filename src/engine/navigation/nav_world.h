#pragma once

#include "engine/core/active_list.h"
#include "engine/navigation/crowd.h"

#include <memory>

namespace Engine {

class NavAgent;
class NavObstacle;
class NavQuery;
class NavSurface;
struct Footprint;

// The state behind Navigation, shared with its components. The mesh is built when it is first needed, by which time
// a scene's obstacles are all awake.
class NavWorld {
public:
    static NavWorld& Instance();

    // Null while there is no surface. The agents' query gives up early on a long search; the thorough one never does.
    NavQuery* AgentQuery();
    NavQuery* ThoroughQuery();

    bool HasMesh() const { return _mesh != nullptr; }
    void ForgetMesh();
    void Block(const Footprint& footprint);
    void Unblock(const Footprint& footprint);
    void Step(float deltaTime);

    ActiveList<NavSurface> surfaces;
    ActiveList<NavObstacle> obstacles;
    ActiveList<NavAgent> agents;

private:
    struct Mesh;

    bool Prepare();
    void Build();

    std::unique_ptr<Mesh> _mesh;
    Crowd _crowd;
};

} // namespace Engine
