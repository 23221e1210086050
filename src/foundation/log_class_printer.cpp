/*
 * Turns a call on a FuncLogPrinter into one line of the engine log. The markers prefix the message
 * and end in the one-argument Log, which hands text and function name to the parent
 * LogClassPrinter. The parent checks its enable flag, builds the line and picks the level.
 */
#include "foundation/log_class_printer.h"

#include <fmt/core.h>

#include "engine/core/log.h"

namespace Halvora::Util {

void FuncLogPrinter::Log(std::string_view log) const {
    // A default-constructed printer has no parent, so its messages are dropped silently.
    if (_parent) {
        _parent->Log(_funcName, log);
    }
}

void FuncLogPrinter::Warning(std::string_view log) const {
    if (_parent) {
        _parent->Warning(_funcName, log);
    }
}

void FuncLogPrinter::Error(std::string_view log) const {
    if (_parent) {
        _parent->Error(_funcName, log);
    }
}

void FuncLogPrinter::Log(std::string_view type, std::string_view log) const {
    Log(log.empty() ? std::string(type) : fmt::format("{} | {}", type, log));
}

void FuncLogPrinter::Call(std::string_view callFuncName, std::string_view log) const {
    Log(fmt::format("CALL | {}", callFuncName), log);
}

void FuncLogPrinter::Callback(std::string_view callFuncName, std::string_view log) const {
    Log(fmt::format("CALLBACK | {}", callFuncName), log);
}

LogClassPrinter::LogClassPrinter(std::string_view className, std::string_view colorHex)
    : _className(className), _colorHex(colorHex) {
    if (!_colorHex.starts_with('#')) {
        _colorHex.insert(0, 1, '#');
    }
}

void LogClassPrinter::Log(std::string_view funcName, std::string_view log) const {
    if (_enable) {
        // The finished line goes in as an argument, so braces in a message are not read as format
        // fields.
        Engine::Log::Info("{}", Line(funcName, log));
    }
}

void LogClassPrinter::Warning(std::string_view funcName, std::string_view log) const {
    if (_enable) {
        Engine::Log::Warning("{}", Line(funcName, log));
    }
}

void LogClassPrinter::Error(std::string_view funcName, std::string_view log) const {
    if (_enable) {
        Engine::Log::Error("{}", Line(funcName, log));
    }
}

const FuncLogPrinter& LogClassPrinter::GetFuncPrinter(std::string_view funcName) {
    // An existing printer is kept, and map nodes do not move, so references handed out earlier
    // stay valid as more functions are added.
    return _funcPrinterSet.try_emplace(std::string(funcName), this, funcName).first->second;
}

std::string LogClassPrinter::Line(std::string_view funcName, std::string_view log) const {
    return fmt::format("[{}.{}.{}] {}", HalvoraSign, _className, funcName, log);
}

} // namespace Halvora::Util
