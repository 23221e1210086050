#pragma once

namespace Engine {

// A component whose contents have a size of their own, which a ContentSizeFitter on its object can follow.
class IPreferredSize {
public:
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight() = 0;

protected:
    ~IPreferredSize() = default;
};

} // namespace Engine
