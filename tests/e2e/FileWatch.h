#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace e2e {

// Records what happens to the files of one directory from the moment it is made: which files were
// created, written or renamed into place, so that a test can count the program's writes exactly.
class FileWatch {
public:
    explicit FileWatch(const std::filesystem::path& directory);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // How often `name` got new content: closed after a change, or renamed over.
    int Replacements(const std::string& name);
    // The names of the files that came into being, in order (temporary files included).
    std::vector<std::string> Created();

private:
    void TakeEvents();
    int fd_ = -1;
    struct Event {
        std::string name;
        bool created, replaced;
    };
    std::vector<Event> events_;
    std::set<std::string> modified_;  // written since last closed
};

}  // namespace e2e
