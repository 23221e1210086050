/*
 * Owns the one navigation mesh and decides when it is built, patched and dropped. A request for a
 * query goes through Prepare, which builds the mesh if there is none and rebuilds the tiles that
 * obstacles have changed, so the query matches the footprints blocked so far. Step first lets
 * moved obstacles swap footprints, then moves the agents on the result. Queries live inside the
 * mesh and must not be kept across ForgetMesh.
 */
#include "engine/navigation/nav_world.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_query.h"
#include "engine/navigation/nav_surface.h"

namespace Engine {
namespace {

constexpr int AGENT_SEARCH_LIMIT = 512;
constexpr int THOROUGH_SEARCH_LIMIT = 32768;

} // namespace

// The order of members matters: the queries point to the polygons of `tiles`, which must therefore
// be made first and destroyed last.
struct NavWorld::Mesh {
    Mesh(std::span<const Vec3> corners, float clearance)
        : tiles(corners, clearance), agentQuery(tiles.Polygons(), AGENT_SEARCH_LIMIT) {}

    TiledNavMesh tiles;
    NavQuery agentQuery;
    std::optional<NavQuery> thoroughQuery;
};

NavWorld& NavWorld::Instance() {
    [[clang::no_destroy]] static NavWorld world;
    return world;
}

NavQuery* NavWorld::AgentQuery() {
    return Prepare() ? &_mesh->agentQuery : nullptr;
}

NavQuery* NavWorld::ThoroughQuery() {
    if (!Prepare())
        return nullptr;
    if (!_mesh->thoroughQuery)
        _mesh->thoroughQuery.emplace(_mesh->tiles.Polygons(), THOROUGH_SEARCH_LIMIT);
    return &*_mesh->thoroughQuery;
}

void NavWorld::ForgetMesh() {
    _mesh.reset();
    agents.ForEach([](NavAgent& agent) { agent.LoseFooting(); });
}

void NavWorld::Block(const Footprint& footprint) {
    // Without a mesh there is nothing to change: Build takes the footprints of the listed
    // obstacles itself.
    if (_mesh)
        _mesh->tiles.Block(footprint);
}

void NavWorld::Unblock(const Footprint& footprint) {
    if (_mesh)
        _mesh->tiles.Unblock(footprint);
}

void NavWorld::Step(float deltaTime) {
    // Only the obstacles whose objects may have moved.
    Transform::TakeMoved(Transform::Watcher::Navigation, [](Transform& transform) {
        transform.GetGameObject().ForEachComponent<NavObstacle>([](NavObstacle& obstacle) {
            // A disabled obstacle has already taken its footprint back, and must not block a new
            // one.
            if (obstacle._slot.IsListed())
                obstacle.FollowTransform();
        });
    });
    NavQuery* query = AgentQuery();
    if (!query || deltaTime <= 0)
        return;
    // Everyone joins and the crowd is indexed before the first agent advances, so Advance gets the
    // full crowd whatever the agent's place in the list.
    _crowd.Clear();
    agents.ForEach([&](NavAgent& agent) { agent.JoinCrowd(*query, _crowd); });
    _crowd.Index();
    agents.ForEach([&](NavAgent& agent) { agent.Advance(*query, _crowd, deltaTime); });
}

bool NavWorld::Prepare() {
    if (surfaces.Size() == 0)
        return false;
    if (!_mesh)
        Build();
    // Polygon references into a replaced tile no longer resolve, so the agents are repaired before
    // anyone gets the query.
    if (_mesh->tiles.Refresh())
        agents.ForEach([&](NavAgent& agent) { agent.Repair(_mesh->agentQuery); });
    return true;
}

void NavWorld::Build() {
    std::vector<Vec3> corners;
    float clearance = 0;
    surfaces.ForEach([&](const NavSurface& surface) {
        surface.CollectTriangles(corners);
        clearance = std::max(clearance, surface.Clearance());
    });
    _mesh = std::make_unique<Mesh>(corners, clearance);
    obstacles.ForEach([&](const NavObstacle& obstacle) { _mesh->tiles.Block(obstacle.BlockedGround()); });
}

} // namespace Engine
