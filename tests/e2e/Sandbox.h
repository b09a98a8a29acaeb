#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace e2e {

// The bytes of any file, the program's logs among them; empty where it cannot be read.
std::string FileBytes(const std::filesystem::path& file);

// A fresh directory tree for one test, removed when the test ends: `ProgramDirectory()` holds the
// installed program and its data files, `WorkDirectory()` the X server's and the program's logs and
// a home directory, so that nothing but the program's own files lands beside the program.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path ProgramDirectory() const { return root_ / "program"; }
    std::filesystem::path WorkDirectory() const { return root_ / "work"; }
    std::filesystem::path Home() const { return root_ / "work" / "home"; }
    std::filesystem::path Runtime() const { return root_ / "work" / "runtime"; }  // XDG_RUNTIME_DIR

    // Files beside the program, by name, written and read as bytes.
    void Write(const std::string& name, const std::string& bytes) const;
    std::optional<std::string> Read(const std::string& name) const;  // nothing if it is missing
    void Remove(const std::string& name) const;
    void MakeReadOnly(const std::string& name) const;
    // Every file beside the program with its bytes: compare two of them to see what a run changed.
    std::map<std::string, std::string> Snapshot() const;

    // Hands the program's directory, its files, the home and the runtime directory to another user,
    // so that the program can run as that user (the files written so far included).
    void GiveTo(unsigned uid, unsigned gid) const;

    // Keeps the tree after the test, for a look at what a failing test left.
    void Keep() { keep_ = true; }

private:
    std::filesystem::path root_;
    bool keep_ = false;
};

}  // namespace e2e
