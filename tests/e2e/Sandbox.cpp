#include "tests/e2e/Sandbox.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace e2e {

Sandbox::Sandbox()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "brimsel-e2e-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a test directory: " + std::string(std::strerror(errno)));
    root_ = pattern;
    std::filesystem::create_directories(ProgramDirectory());
    std::filesystem::create_directories(Home());
    std::filesystem::create_directories(Runtime());
    std::filesystem::permissions(Runtime(), std::filesystem::perms::owner_all);
}

Sandbox::~Sandbox()
{
    if (keep_)
        return;
    std::error_code ignored;
    // A read-only file must not stop the clean-up.
    std::filesystem::permissions(ProgramDirectory(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root_, ignored);
}

void Sandbox::Write(const std::string& name, const std::string& bytes) const
{
    std::ofstream out(ProgramDirectory() / name, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush())
        throw std::runtime_error("cannot write " + (ProgramDirectory() / name).string());
}

std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::optional<std::string> Sandbox::Read(const std::string& name) const
{
    std::ifstream in(ProgramDirectory() / name, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Sandbox::Remove(const std::string& name) const
{
    std::filesystem::remove(ProgramDirectory() / name);
}

void Sandbox::MakeReadOnly(const std::string& name) const
{
    std::filesystem::permissions(ProgramDirectory() / name,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
}

void Sandbox::GiveTo(unsigned uid, unsigned gid) const
{
    using std::filesystem::perms;
    for (const auto& directory : {root_, WorkDirectory()})
        std::filesystem::permissions(directory, perms::owner_all | perms::group_read | perms::group_exec |
                                                    perms::others_read | perms::others_exec);
    for (const auto& directory : {ProgramDirectory(), Home(), Runtime()}) {
        if (::chown(directory.c_str(), uid, gid) != 0)
            throw std::runtime_error("cannot hand " + directory.string() + " over: " + std::strerror(errno));
        for (const auto& entry : std::filesystem::recursive_directory_iterator(directory))
            if (::chown(entry.path().c_str(), uid, gid) != 0)
                throw std::runtime_error("cannot hand " + entry.path().string() + " over: " + std::strerror(errno));
    }
}

std::map<std::string, std::string> Sandbox::Snapshot() const
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(ProgramDirectory()))
        files[entry.path().filename().string()] = Read(entry.path().filename().string()).value_or("");
    return files;
}

}  // namespace e2e
