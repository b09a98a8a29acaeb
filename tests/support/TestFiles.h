#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/FilePath.h"

namespace platform {

// How test failures show a path.
inline void PrintTo(const FilePath& path, std::ostream* out)
{
    *out << path.Text();
}

}  // namespace platform

namespace tests {

// A path of the tests' own as the program names it, and as its messages show it.
inline platform::FilePath FilePathOf(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return platform::FilePath(std::string(text.begin(), text.end()));
}
inline std::string PathText(const std::filesystem::path& path)
{
    return FilePathOf(path).Text();
}

// A fresh directory tree for one test, removed with everything in it when the test ends, read-only
// folders and files included. Its files are named relative to `Path()`: the tree's root, or the
// folder `filesIn` under it, made with the tree.
class TestDirectory {
public:
    explicit TestDirectory(const std::string& filesIn = {});
    ~TestDirectory();
    TestDirectory(const TestDirectory&) = delete;
    TestDirectory& operator=(const TestDirectory&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    const std::filesystem::path& Path() const { return path_; }

    // Writes `bytes` as they stand to the file `name`; throws, naming the file, where it cannot.
    void Write(const std::string& name, const std::string& bytes) const;
    // The bytes of the file `name`, or nothing where it cannot be opened (a missing file).
    std::optional<std::string> Read(const std::string& name) const;
    bool Exists(const std::string& name) const;
    void Remove(const std::string& name) const;
    // Takes every write permission off the file `name`.
    void MakeReadOnly(const std::string& name) const;
    // Every file in `Path()` with its bytes: compare two of them to see what a run changed.
    std::map<std::string, std::string> Snapshot() const;

    // Keeps the tree after the test, for a look at what a failing test left.
    void Keep() { keep_ = true; }

private:
    std::filesystem::path root_;
    std::filesystem::path path_;
    bool keep_ = false;
};

// The names in `directory` that a save of the file `name` makes and removes again, or a save that
// did not finish leaves: the program's own temporary names of `name`.
std::vector<std::string> TemporaryFiles(const std::filesystem::path& directory, const std::string& name = "ichi.txt");

// The name that versions before the random names gave the save of process `process` at its
// `attempt`th try (of EarlierTemporaryNameAttempts), which a killed save of theirs may have left.
std::string EarlierTemporaryName(unsigned long process, int attempt = 0, const std::string& stem = "ichi.txt");
inline constexpr int EarlierTemporaryNameAttempts = 8;

}  // namespace tests
