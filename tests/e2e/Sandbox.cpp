#include "tests/e2e/Sandbox.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace e2e {

Sandbox::Sandbox() : TestDirectory("program")
{
    // Only the test's own user sees into the tree, until GiveTo() opens it.
    std::filesystem::permissions(Root(), std::filesystem::perms::owner_all);
    std::filesystem::create_directories(Home());
    std::filesystem::create_directories(Runtime());
    std::filesystem::permissions(Runtime(), std::filesystem::perms::owner_all);
}

std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Sandbox::GiveTo(unsigned uid, unsigned gid) const
{
    using std::filesystem::perms;
    for (const auto& directory : {Root(), WorkDirectory()})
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

}  // namespace e2e
