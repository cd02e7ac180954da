#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include "engine/Files.h"

DataFolderLock::~DataFolderLock() { release(); }

bool DataFolderLock::acquire(const std::string& dir, std::string& error) {
    release();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // The cause in words ("it is a symbolic link to /x, which does not exist"), not the errno
        // of the last step that failed.
        std::string why = engine::Files::folderProblem(dir);
        if (why.empty()) why = ec ? ec.message() : std::string(std::strerror(err));
        error = "game: cannot use the data folder " + dir + ": " + why;
        return false;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        if (err == ENOLCK || err == EOPNOTSUPP || err == EINVAL) {
            // A file system without locks (some network shares): play on, unguarded, and say so.
            std::fprintf(stderr, "game: warning: the data folder %s cannot be locked (%s); "
                                 "start one game at a time on it\n", dir.c_str(), std::strerror(err));
            break;
        }
        ::close(fd);
        if (err == EWOULDBLOCK)
            error = "game: another game is running on the data folder " + dir + "; close it first";
        else
            error = "game: cannot lock the data folder " + dir + ": " + std::strerror(err);
        return false;
    }
    _fd = fd;
    return true;
}

void DataFolderLock::release() {
    if (_fd < 0) return;
    ::close(_fd);  // closing the only descriptor of the lock ends it
    _fd = -1;
}
