#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace Engine {

class DataNode;

// A call that data wires to a widget. Without a target it goes to the nearest object, from the widget upward, that has
// a component with this method. A method that takes a component gets the widget; one that takes a number or a text,
// the value given here.
struct MethodCall {
    std::string method;
    Ref<GameObject> target;
    float number = 0;
    std::string text;
};
BOOST_DESCRIBE_STRUCT(MethodCall, (), (method, target, number, text))

// In data: "OnTouch", {"method": "Select", "target": "List", "number": 2}, a list of either, or null.
struct MethodCalls {
    std::vector<MethodCall> calls;

    void Read(const DataNode& node);
    // A method that cannot be found is reported as the sender's problem.
    void Invoke(Component& sender) const;
    void Validate(const Component& sender) const;
};
BOOST_DESCRIBE_STRUCT(MethodCalls, (), (calls))

} // namespace Engine
