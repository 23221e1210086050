#include "engine/platform/data_folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/platform/startup_error.h"

namespace Engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const auto unusable = [&](std::string_view reason) {
        return StartupError(fmt::format("cannot use the data folder '{}': {}", folder.string(), reason));
    };

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw unusable(error.message());

    // The folder itself is locked, so one that cannot be written can still be played from.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0)
        throw unusable(std::strerror(errno));

    // A file system without locks is no reason to keep the player out.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw unusable("another copy of the game is running on it");
    }
}

DataFolderLock::~DataFolderLock() {
    close(_descriptor);
}

} // namespace Engine
