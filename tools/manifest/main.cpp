// Writes the manifest of the shipped files (engine/Manifest.h) into a resource folder:
//   vv_manifest FOLDER [LIST]
// lists every file under FOLDER but the manifest itself (or, with LIST, the files whose paths
// under FOLDER the file LIST names, one a line), with its size and content hash, and replaces
// FOLDER/manifest.txt with the sealed list. Exit status 1 (with the reason) when a file cannot be
// read or the manifest cannot be written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/ContentHash.h"
#include "engine/Manifest.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: vv_manifest FOLDER [LIST]\n");
        return 2;
    }
    const fs::path root = argv[1];
    const std::string manifest = engine::Manifest::FILE_NAME;
    std::vector<std::string> paths;
    std::error_code ec;
    if (argc == 3) {
        std::ifstream list(argv[2]);
        for (std::string line; std::getline(list, line);)
            if (!line.empty()) paths.push_back(line);
        if (list.bad() || !fs::is_regular_file(argv[2])) {
            std::fprintf(stderr, "vv_manifest: cannot read the list %s\n", argv[2]);
            return 1;
        }
    } else {
        for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            const std::string path = fs::relative(it->path(), root).generic_string();
            if (path != manifest && path != manifest + ".tmp") paths.push_back(path);
        }
        if (ec) {
            std::fprintf(stderr, "vv_manifest: cannot list %s: %s\n", root.c_str(), ec.message().c_str());
            return 1;
        }
    }
    std::vector<engine::Manifest::File> files;
    for (const std::string& path : paths) {
        std::ifstream in(root / path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!fs::is_regular_file(root / path) || (!in.good() && !in.eof())) {
            std::fprintf(stderr, "vv_manifest: cannot read %s\n", (root / path).c_str());
            return 1;
        }
        files.push_back({path, bytes.size(), engine::contentHash(bytes)});
    }
    const fs::path target = root / manifest, temporary = root / (manifest + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << engine::Manifest::write(std::move(files));
        if (!out.flush()) {
            std::fprintf(stderr, "vv_manifest: cannot write %s\n", temporary.c_str());
            return 1;
        }
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        std::fprintf(stderr, "vv_manifest: cannot write %s: %s\n", target.c_str(), ec.message().c_str());
        return 1;
    }
    return 0;
}
