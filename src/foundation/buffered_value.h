#pragma once

#include <string>
#include <utility>

#include <fmt/core.h>

namespace Halvora::Util {

// A value that remembers whether it has changed since it was last confirmed. A new one counts as changed.
template <class T>
class BufferedValue {
public:
    explicit BufferedValue(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) {
        if (value == _value) {
            return;
        }
        _value = std::move(value);
        _isChanged = true;
    }

    bool IsChanged() const { return _isChanged; }
    void SetIsChanged(bool isChanged) { _isChanged = isChanged; }

    const T& Confirm() {
        _isChanged = false;
        return _value;
    }

    std::string ToString() const { return fmt::format("{0}, {1}", _value, _isChanged ? "True" : "False"); }

private:
    T _value;
    bool _isChanged = true;
};

} // namespace Halvora::Util
