#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

// An empty folder that is removed, with all it holds, at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // Creates the folders on the way and returns the file's full path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;
    // Empty for a missing file.
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path _path;
};

} // namespace Testing
