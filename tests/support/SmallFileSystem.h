#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

namespace tests {

// A file system of its own at a folder, as small as `size` ("64k", "2m"), gone with the test; what
// stood in the folder moves onto it. Only root may mount one: Failure() says why none came, and
// the folder then stays as it was.
class SmallFileSystem {
public:
    SmallFileSystem(const std::filesystem::path& where, std::string size) : where_(where), size_(std::move(size))
    {
        namespace fs = std::filesystem;
        if (::geteuid() != 0) {
            failure_ = "only root can mount a file system";
            return;
        }
        const fs::path aside = where_.parent_path() / (where_.filename().string() + ".aside");
        const bool stood = fs::exists(where_);
        if (stood)
            fs::rename(where_, aside);
        fs::create_directory(where_);
        if (::mount("tmpfs", where_.c_str(), "tmpfs", 0, Options().c_str()) != 0) {
            failure_ = std::strerror(errno);
            fs::remove(where_);
            if (stood)
                fs::rename(aside, where_);
            return;
        }
        if (stood) {
            for (const auto& entry : fs::directory_iterator(aside))
                fs::copy(entry.path(), where_ / entry.path().filename(), fs::copy_options::recursive);
            fs::remove_all(aside);
        }
    }
    ~SmallFileSystem()
    {
        if (failure_.empty())
            ::umount2(where_.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    const std::string& Failure() const { return failure_; }

    // Fills what is left of it with one file, to the last byte.
    void Fill() const
    {
        const int fd = ::open((where_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        const std::string block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, "f", 1) > 0) {
        }
        EXPECT_EQ(errno, ENOSPC);
        ::close(fd);
    }

    // From now on nothing may write it, as a medium mounted read-only.
    void MakeReadOnly() const
    {
        ASSERT_EQ(::mount("tmpfs", where_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, Options().c_str()), 0)
            << std::strerror(errno);
    }

private:
    std::string Options() const { return "size=" + size_; }

    std::filesystem::path where_;
    std::string size_;
    std::string failure_;
};

}  // namespace tests
