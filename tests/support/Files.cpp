/*
 * Writes and reads whole files in binary and manages a temporary folder on the real filesystem.
 * The folder's state lives in two strings: an empty path means that it was never made, and
 * non-empty mount options mean that a tmpfs lies over it. Making it read-only and cleaning up both
 * choose their way by those options, so mounting has to come before making it read-only.
 */
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace nazorio::testing {

bool WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so that an error which only shows then, such as a full disk, is
    // in the stream state tested next.
    file.close();
    if (!file) ADD_FAILURE() << "cannot write " << path;
    return static_cast<bool>(file);
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return "<missing>";
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

ScratchFolder::ScratchFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "nazorio-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the string itself, so name holds the real folder
    // afterwards.
    if (mkdtemp(name.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a folder " << name << ": " << std::strerror(errno);
        return;
    }
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    if (path_.empty()) return;
    if (!mountOptions_.empty()) umount2(path_.c_str(), MNT_DETACH);  // even while a test still stands in it
    // A folder left at 0555 would not let an ordinary user delete its entries, so the mode is
    // restored before remove_all.
    chmod(path_.c_str(), 0700);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::MountSmallFilesystem(std::string_view size) {
    if (geteuid() != 0) return "mounting a small filesystem needs root";
    const std::string options = "size=" + std::string(size);
    if (mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
    // Set only after the mount succeeded, since the destructor unmounts whenever this is
    // non-empty; the remount passes the same text again, such as "size=64k".
    mountOptions_ = options;
    return {};
}

bool ScratchFolder::MakeReadOnly() {
    const bool done = mountOptions_.empty()
                          ? chmod(path_.c_str(), 0555) == 0
                          : mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, mountOptions_.c_str()) == 0;
    if (!done) ADD_FAILURE() << "cannot make " << path_ << " read-only: " << std::strerror(errno);
    return done;
}

}  // namespace nazorio::testing
