/*
 * Maps a name to a path in the data folder and moves text or bytes between the two, with optional
 * Base64 on the name and the text. Saves pass through Write and loads through Read, which turn
 * failures into log lines and plain results. A file that exists but cannot be read or decoded goes
 * to RejectFile, which tries to move it out of the way.
 */
#include "app/file_save_util.h"

#include "app/extension_method.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "foundation/namespaces.h"

namespace Halvora::Core {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool HasName(std::string_view fileName, std::string_view operation) {
    if (fileName.empty()) {
        Log::Error("[Halvora.Core.FileSaveUtil.{}] 파일명이 비어있습니다.", operation);
    }
    return !fileName.empty();
}

void WarnOfNoData() {
    Log::Warning("[Halvora.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");
}

bool Write(const fs::path& path, std::string_view bytes) {
    const std::error_code error = Files::WriteDurably(path, bytes);
    if (error) {
        Log::Error("[FileSaveUtil - Save] {}\n\n{}", error.message(), path.string());
    }
    return !error;
}

void ReportSetAside(const fs::path& path, const std::optional<fs::path>& keptAs) {
    if (keptAs) {
        Log::Warning("[FileSaveUtil] The damaged file is kept as {}", keptAs->string());
    } else {
        Log::Error("[FileSaveUtil] The damaged file {} could not be set aside; it is kept before it is written again",
                   path.string());
    }
}

void RejectFile(const fs::path& path, std::string_view reason) {
    Log::Error("[FileSaveUtil - Load] {}\n\n{}", reason, path.string());
    ReportSetAside(path, Files::MoveAside(path));
}

std::optional<std::string> Read(const fs::path& path) {
    std::error_code error;
    std::optional<std::string> bytes = Files::Read(path, error);
    // A missing file is an ordinary case, such as a first run, and gives no log line; any other
    // error sets the file aside.
    if (!bytes && error != std::errc::no_such_file_or_directory) {
        RejectFile(path, error.message());
    }
    return bytes;
}

} // namespace

bool FileSaveUtil::Save(std::string_view fileName, std::string_view data, bool useEncodeFileName, bool useEncodeData) {
    if (!HasName(fileName, "Save")) {
        return false;
    }
    // Empty text draws a warning but is still written, so it replaces the old content.
    if (data.empty()) {
        WarnOfNoData();
    }
    // The conditional yields a view, and the encoded string behind it is a temporary that lives
    // until this statement ends. Keeping the view for a later write would leave it dangling.
    return Write(PathOf(fileName, useEncodeFileName), useEncodeData ? ExtensionMethod::EncodeToBase64(data) : data);
}

// Both flags must be those used to save. A different name flag leads to another path, and plain
// text read as Base64 is set aside when it does not decode.
std::string FileSaveUtil::Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData) {
    if (!HasName(fileName, "Load")) {
        return {};
    }
    const fs::path path = PathOf(fileName, useEncodeFileName);
    std::string text = Read(path).value_or("");
    // Removed before decoding, as the mark is not part of the Base64 text.
    if (text.starts_with(BYTE_ORDER_MARK)) {
        text.erase(0, BYTE_ORDER_MARK.size());
    }
    if (!useEncodeData) {
        return text;
    }

    const std::optional<std::string> decoded = ExtensionMethod::DecodeFromBase64(text);
    if (!decoded) {
        RejectFile(path, "The content is not valid Base64 text.");
    }
    return decoded.value_or("");
}

bool FileSaveUtil::SaveBytes(std::string_view fileName, std::optional<std::span<const uint8_t>> data,
                             bool useEncodeFileName) {
    if (!HasName(fileName, "Save")) {
        return false;
    }
    // Absent data is refused, while an empty span passes and is written as an empty file.
    if (!data) {
        WarnOfNoData();
        return false;
    }
    return Write(PathOf(fileName, useEncodeFileName), std::string(data->begin(), data->end()));
}

std::optional<std::vector<uint8_t>> FileSaveUtil::LoadBytes(std::string_view fileName, bool useEncodeFileName) {
    if (!HasName(fileName, "Load")) {
        return std::nullopt;
    }
    const std::optional<std::string> bytes = Read(PathOf(fileName, useEncodeFileName));
    // No value means that nothing could be read; an empty vector means a file without bytes.
    if (!bytes) {
        return std::nullopt;
    }
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

void FileSaveUtil::MoveAside(std::string_view fileName, bool useEncodeFileName) {
    const fs::path path = PathOf(fileName, useEncodeFileName);
    ReportSetAside(path, Files::MoveAside(path));
}

void FileSaveUtil::CopyAside(std::string_view fileName, bool useEncodeFileName) {
    const fs::path path = PathOf(fileName, useEncodeFileName);
    ReportSetAside(path, Files::CopyAside(path));
}

// With encoding, "A" is stored as "QQA=", the Base64 of its two UTF-16 bytes 41 00.
fs::path FileSaveUtil::PathOf(std::string_view fileName, bool useEncodeFileName) {
    // Joined as text: a stored name may start with a slash, which operator/ would take for the root.
    const std::string storedName =
        useEncodeFileName ? ExtensionMethod::EncodeToBase64(fileName) : std::string(fileName);
    return Application::DataFolder().string() + "/" + storedName;
}

} // namespace Halvora::Core
