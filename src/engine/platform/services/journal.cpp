/*
 * Writes each service call as one line of JSON to a file in the data folder. Append formats the
 * line, moves the file aside when the line would take it past the limit, and then opens the file
 * just for this one write.
 */
#include "engine/platform/services/journal.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/application.h"

namespace Engine {
namespace {

using Line = nlohmann::ordered_json;

constexpr std::size_t MAX_TEXT_BYTES = 4096;

struct ValueToJson {
    Line operator()(std::monostate) const { return nullptr; }
    Line operator()(std::int64_t number) const { return number; }
    Line operator()(double number) const { return number; }
    Line operator()(const std::string& text) const { return text.substr(0, MAX_TEXT_BYTES); }
};

std::string Format(std::string_view service, std::string_view call, std::string_view name,
                   const ServiceParams& params) {
    Line line{{"service", service}, {"call", call}};
    if (!name.empty())
        line["name"] = name.substr(0, MAX_TEXT_BYTES);
    // The "params" member appears only when there are params; of two with the same name the later
    // one stays.
    for (const ServiceParam& param : params)
        line["params"][param.name] = std::visit(ValueToJson{}, param.value);
    // Cutting a text at the byte limit can split a UTF-8 character. The replace handler writes a
    // substitute there, where dump would otherwise throw.
    return line.dump(-1, ' ', false, Line::error_handler_t::replace) + '\n';
}

} // namespace

std::filesystem::path Journal::File() {
    return Application::DataFolder() / "journal.jsonl";
}
std::filesystem::path Journal::PreviousFile() {
    return Application::DataFolder() / "journal.previous.jsonl";
}

void Journal::Append(std::string_view service, std::string_view call, std::string_view name,
                     const ServiceParams& params) {
    if (Application::DataFolder().empty())
        return;
    const std::string line = Format(service, call, name, params);
    const std::filesystem::path file = File();

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The size cannot be read while there is no file yet; the write below then creates it.
    if (!error && size + line.size() > MAX_FILE_BYTES) {
        std::filesystem::rename(file, PreviousFile(), error);
        // Without the move the line is dropped, which keeps the file within its limit.
        if (error)
            return;
    }
    std::ofstream(file, std::ios::app | std::ios::binary) << line;
}

} // namespace Engine
