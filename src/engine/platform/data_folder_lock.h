#pragma once

#include <filesystem>

namespace Engine {

// Creates the data folder and keeps other processes out of it, so that two copies of the game never overwrite each
// other's saves. The system drops the lock however the process ends.
class DataFolderLock {
public:
    // Throws StartupError when the folder cannot be made or read, or is in use.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int _descriptor = -1;
};

} // namespace Engine
