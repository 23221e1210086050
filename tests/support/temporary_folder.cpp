/*
 * Makes a uniquely named folder under the system's temporary directory, and reads and writes files
 * by paths relative to it.
 */
#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "engine/platform/files.h"

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tavrel-test-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so it needs a buffer it may change.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name, std::string_view bytes) const {
    const std::filesystem::path file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TemporaryFolder::Read(const std::filesystem::path& name) const {
    std::error_code ignored;
    return Engine::Files::Read(_path / name, ignored).value_or("");
}

} // namespace Testing
