#pragma once

#include "foundation/quadtree/point_node.h"

namespace Halvora::Util::Quadtree {

// Objects at points of a rectangle that is quartered to a fixed depth; the root is depth 1. T is a handle, such as a
// Ref or a pointer, and objects are told apart by its equality. A search looks into one leaf only, so it is quick but
// misses a nearer object just across the border.
template <class T>
class PointTree {
public:
    PointTree(Vec2 center, Vec2 size, int depthLimit) : _rootNode(center, size, 1, depthLimit) {}

    // An object may stand in several leaves at once; within one, it moves. A point outside the tree is logged.
    void Add(const T& t, Vec2 pos) { _rootNode.Add(t, pos); }
    void Remove(const T& t) { _rootNode.Remove(t); }
    bool TryGetNearby(Vec2 pos, T& value) const { return _rootNode.TryGetNearby(pos, value); }
    // Frees the cells too: the tree is of no more use.
    void Clear() { _rootNode.Clear(); }

private:
    PointNode<T> _rootNode;
};

} // namespace Halvora::Util::Quadtree
