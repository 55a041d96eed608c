// Files and folders for tests: a folder of the test's own, if need be on a small
// filesystem that fills up or turns read-only for real; whole files written and read.
#pragma once

#include <string>
#include <string_view>

namespace nazorio::testing {

// Writes `bytes` as the whole file, replacing it; fails the running test and returns
// false when it cannot.
bool WriteFile(const std::string& path, std::string_view bytes);
// The whole file, or "<missing>" when it cannot be read.
std::string ReadFile(const std::string& path);

// A new empty folder, removed with all it holds when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string Path(std::string_view name) const { return path_ + "/" + std::string(name); }

    // Mounts a filesystem of its own on the folder (a tmpfs of `size`, as mount's size=
    // takes it: "64k"), for the faults only a real filesystem shows. Needs root. Empty
    // when mounted, else why not (for GTEST_SKIP).
    std::string MountSmallFilesystem(std::string_view size);
    // Nothing can be written into the folder any more: its small filesystem is remounted
    // read-only; without one the folder's mode becomes 0555, which stops all but root.
    bool MakeReadOnly();

private:
    std::string path_;
    std::string mountOptions_;  // while mounted
};

}  // namespace nazorio::testing
