#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Halvora::Util {

class LogClassPrinter;

// A LogClassPrinter bound to one function name, with the usual markers of a function's progress.
class FuncLogPrinter {
public:
    FuncLogPrinter() = default;
    FuncLogPrinter(const LogClassPrinter* parent, std::string_view funcName) : _parent(parent), _funcName(funcName) {}

    const std::string& FuncName() const { return _funcName; }

    void Log(std::string_view log) const;
    void Warning(std::string_view log) const;
    void Error(std::string_view log) const;
    // Logs "type | log", or the type alone when there is no message.
    void Log(std::string_view type, std::string_view log) const;

    void Begin(std::string_view log = {}) const { Log("BEGIN", log); }
    void End(std::string_view log = {}) const { Log("END", log); }
    void Stop(std::string_view log = {}) const { Log("STOP", log); }
    void Proc(std::string_view log = {}) const { Log("PROC", log); }
    void Call(std::string_view callFuncName, std::string_view log = {}) const;
    void Callback(std::string_view callFuncName, std::string_view log = {}) const;

private:
    const LogClassPrinter* _parent = nullptr;
    std::string _funcName;
};

// The logger of one class: every line starts with "[Halvora.Class.Function] ".
class LogClassPrinter {
public:
    static constexpr const char* HalvoraSign = "Halvora";

    LogClassPrinter(std::string_view className, std::string_view colorHex);
    LogClassPrinter(const LogClassPrinter&) = delete;
    LogClassPrinter& operator=(const LogClassPrinter&) = delete;

    const std::string& ClassName() const { return _className; }
    // Always starts with '#'.
    const std::string& ColorHex() const { return _colorHex; }
    bool Enable() const { return _enable; }
    void SetEnable(bool enable) { _enable = enable; }

    void Log(std::string_view funcName, std::string_view log) const;
    void Warning(std::string_view funcName, std::string_view log) const;
    void Error(std::string_view funcName, std::string_view log) const;

    // The printer lives as long as this logger.
    const FuncLogPrinter& GetFuncPrinter(std::string_view funcName);

private:
    std::string Line(std::string_view funcName, std::string_view log) const;

    std::string _className;
    std::string _colorHex;
    bool _enable = true;
    std::map<std::string, FuncLogPrinter, std::less<>> _funcPrinterSet;
};

} // namespace Halvora::Util
