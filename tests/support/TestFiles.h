#pragma once

#include <filesystem>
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

// A fresh directory for one test, removed with everything in it when the test ends.
class TestDirectory {
public:
    TestDirectory();
    ~TestDirectory();
    TestDirectory(const TestDirectory&) = delete;
    TestDirectory& operator=(const TestDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes `bytes` as they stand to the file `name` in the directory.
    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;

private:
    std::filesystem::path path_;
};

// The names in `directory` that a save of `name` leaves when it does not finish: "<name>.<...>.tmp".
inline std::vector<std::string> TemporaryFiles(const std::filesystem::path& directory,
                                               const std::string& name = "ichi.txt")
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::string found = entry.path().filename().string();
        if (found.size() > name.size() + 4 && found.starts_with(name + ".") && found.ends_with(".tmp"))
            names.push_back(found);
    }
    return names;
}

}  // namespace tests
