/*
 * Splits a rectangle into quarters down to a depth limit and keeps objects with their points in
 * the deepest cells. Add and TryGetNearby walk down through the first child whose bounds hold the
 * point, so both reach the same leaf for the same point. Remove is given no point and visits every
 * cell. Clear drops the cells that the constructor built, and nothing builds them again.
 */
#pragma once

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "foundation/namespaces.h"

#include <vector>

namespace Halvora::Util::Quadtree {

// One cell of a PointTree, with all the cells below it. Only the leaves hold objects.
template <class T>
class PointNode {
public:
    static constexpr std::size_t CHILD_NODE_SIZE = 4;

    struct Data {
        T Target;
        Vec2 Pos;
    };

    PointNode(Vec2 center, Vec2 size, int depth, int depthLimit)
        : _depthSelf(depth),
          _depthLimit(depthLimit),
          _center(center),
          _size(size),
          _boundLeftBottom(center - size * 0.5F),
          _boundRightTop(center + size * 0.5F) {
        if (IsLastDepth())
            return;
        // Room for all four at once, so that adding a child does not move the subtrees already
        // built.
        _childNodes.reserve(CHILD_NODE_SIZE);
        // A child's centre lies a quarter of the size away: a cell at (0, 0) of size (8, 8) gets
        // children of size (4, 4) at (-2, -2), (2, -2), (-2, 2) and (2, 2).
        for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)})
            _childNodes.emplace_back(center + side * size * 0.25F, size * 0.5F, depth + 1, depthLimit);
    }

    Vec2 Center() const { return _center; }
    Vec3 Size() const { return {_size, 0}; }
    bool IsLastDepth() const { return _depthSelf >= _depthLimit; }

    // The borders are inside.
    bool InBound(Vec2 pos) const {
        return pos.x >= _boundLeftBottom.x && pos.x <= _boundRightTop.x && pos.y >= _boundLeftBottom.y &&
               pos.y <= _boundRightTop.y;
    }

    void Add(const T& t, Vec2 pos) {
        if (IsLastDepth())
            return Store(t, pos);
        // A point on a shared border lies in more than one child and goes to the first: (0, 0) in
        // a cell centred there goes to the left bottom one.
        for (PointNode& child : _childNodes)
            if (child.InBound(pos))
                return child.Add(t, pos);
        Log::Error("[Halvora.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: ({:.2f}, {:.2f})", pos.x, pos.y);
    }

    void Remove(const T& t) {
        std::erase_if(_dataSet, [&](const Data& data) { return data.Target == t; });
        for (PointNode& child : _childNodes)
            child.Remove(t);
    }

    bool TryGetNearby(Vec2 pos, T& value) const {
        for (const PointNode& child : _childNodes)
            if (child.InBound(pos))
                return child.TryGetNearby(pos, value);
        // A leaf comes straight here. A cell with children holds no data, so a point outside all
        // of them ends in false.
        const auto nearest =
            std::ranges::min_element(_dataSet, {}, [pos](const Data& data) { return SqrLength(data.Pos - pos); });
        // On failure value is overwritten with T{}; nearest is then the end iterator and must not
        // be read.
        value = _dataSet.empty() ? T{} : nearest->Target;
        return !_dataSet.empty();
    }

    void Clear() {
        _childNodes = std::vector<PointNode>();
        _dataSet = std::vector<Data>();
    }

private:
    void Store(const T& t, Vec2 pos) {
        for (Data& data : _dataSet) {
            if (data.Target == t) {
                data.Pos = pos;
                return;
            }
        }
        _dataSet.push_back({t, pos});
    }

    int _depthSelf;
    int _depthLimit;
    Vec2 _center;
    Vec2 _size;
    Vec2 _boundLeftBottom;
    Vec2 _boundRightTop;
    std::vector<Data> _dataSet;
    std::vector<PointNode> _childNodes;
};

} // namespace Halvora::Util::Quadtree
