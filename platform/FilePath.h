#pragma once

#include <string>
#include <string_view>

namespace platform {

// A file's path as narrow text: UTF-8 on Windows, the file system's own bytes elsewhere (UTF-8 on
// any usual system). Messages show it as it stands.
class FilePath {
public:
    FilePath() = default;
    explicit FilePath(std::string text) : text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    bool Empty() const { return text_.empty(); }

    // The entry `name` of this directory, joined with the system's separator.
    FilePath operator/(std::string_view name) const;

    // The directory that holds the last name of this path, and that name.
    FilePath Directory() const;
    std::string Name() const;

    // This path with `suffix` added to the end of its last name.
    FilePath operator+(std::string_view suffix) const { return FilePath(text_ + std::string(suffix)); }

    bool operator==(const FilePath&) const = default;

private:
    std::string text_;
};

}  // namespace platform
