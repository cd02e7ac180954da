// Writes a built program out anew, in one write, in place of the copy the linker left:
//   vv_rewrite FILE
// A linker writes its output in many small pieces, and the kernel's page cache then holds the
// file in single pages; written in one piece, the file is held in large folios (up to 2 MiB), and
// a start of the program maps its code and data in a few steps instead of a page at a time, and
// unmaps them as quickly when it ends. The bytes, the mode and the name stay as they were; the new
// copy replaces the old one by a rename. Exit status 1 (with the reason) when it cannot.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

int fail(const std::string& what, const std::string& path) {
    std::fprintf(stderr, "vv_rewrite: cannot %s %s: %s\n", what.c_str(), path.c_str(), std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vv_rewrite FILE\n");
        return 2;
    }
    const std::string path = argv[1];
    const std::string temporary = path + ".rewrite";
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return fail("open", path);
    struct stat st {};
    if (::fstat(in, &st) != 0) return fail("read", path);
    std::vector<char> bytes(static_cast<size_t>(st.st_size));
    for (size_t have = 0; have < bytes.size();) {
        const ssize_t n = ::read(in, bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;  // shorter than it was a moment ago
            return fail("read", path);
        }
        have += static_cast<size_t>(n);
    }
    ::close(in);
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, st.st_mode & 07777);
    if (out < 0) return fail("create", temporary);
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(out, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::unlink(temporary.c_str());
            return fail("write", temporary);
        }
        done += static_cast<size_t>(n);
    }
    if (::fchmod(out, st.st_mode & 07777) != 0 || ::close(out) != 0) {
        ::unlink(temporary.c_str());
        return fail("write", temporary);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return fail("replace", path);
    }
    return 0;
}
