/*
 * Makes a randomly named folder under the system's temporary one, lets a test write, read and
 * compare files in it by name, and deletes the tree on destruction unless it is to be kept.
 * Reading and listing work on the disk's present state, since nothing is cached. Two free
 * functions deal with the names of temporary files that a save leaves.
 */
#include "TestFiles.h"

#include <fstream>
#include <random>
#include <stdexcept>

#include "textfile/TemporaryName.h"

namespace tests {

namespace fs = std::filesystem;

namespace {

// A test that takes the write permission off a folder must not stop the clean-up.
void MakeRemovable(const fs::path& directory)
{
    std::error_code ignored;
    // The owner's bits come back before the listing, which needs them, as does removing entries.
    // Links are passed over, so that no folder outside the tree changes its permissions.
    fs::permissions(directory, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (fs::directory_iterator entry(directory, ignored), end; entry != end; entry.increment(ignored))
        if (!entry->is_symlink(ignored) && entry->is_directory(ignored))
            MakeRemovable(entry->path());
}

}  // namespace

TestDirectory::TestDirectory(const std::string& filesIn)
{
    std::random_device random;
    const auto base = fs::temp_directory_path();
    // A name already taken makes create_directory return false, and the next random one is tried;
    // any other failure throws at once.
    for (int attempt = 0; attempt < 100 && root_.empty(); ++attempt) {
        const fs::path path = base / ("brimsel-test-" + std::to_string(random()));
        if (fs::create_directory(path))
            root_ = path;
    }
    if (root_.empty())
        throw std::runtime_error("cannot make a test directory in " + base.string());
    path_ = filesIn.empty() ? root_ : root_ / filesIn;
    fs::create_directories(path_);
}

TestDirectory::~TestDirectory()
{
    if (keep_)
        return;
    MakeRemovable(root_);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void TestDirectory::Write(const std::string& name, const std::string& bytes) const
{
    // Binary mode keeps CR LF and lone LF as given on Windows too.
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Flushing here brings out a failed write, such as on a full disk, which the stream's
    // destructor would swallow.
    if (!out.flush())
        throw std::runtime_error("cannot write " + (path_ / name).string());
}

std::optional<std::string> TestDirectory::Read(const std::string& name) const
{
    std::ifstream in(path_ / name, std::ios::binary);
    std::string bytes;
    char buffer[4096];
    // The last, short block fails the read yet still counts: 5000 bytes come as 4096 and then 904.
    // A file that never opened ends the loop without reaching eof.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    // A directory opens on Linux, and fails at its first read.
    if (!in.eof() || in.bad())
        return std::nullopt;
    return bytes;
}

bool TestDirectory::Exists(const std::string& name) const
{
    return fs::exists(path_ / name);
}

void TestDirectory::Remove(const std::string& name) const
{
    fs::remove(path_ / name);
}

void TestDirectory::MakeReadOnly(const std::string& name) const
{
    fs::permissions(path_ / name, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

std::map<std::string, std::string> TestDirectory::Snapshot() const
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(path_)) {
        const std::string name = entry.path().filename().string();
        // A subfolder cannot be read as a file, so it is listed with empty bytes.
        files[name] = Read(name).value_or("");
    }
    return files;
}

std::vector<std::string> TemporaryFiles(const fs::path& directory, const std::string& name)
{
    const std::string stem = textfile::TemporaryStem(name);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        const std::string found = entry.path().filename().string();
        if (textfile::IsTemporaryName(found, stem))
            names.push_back(found);
    }
    return names;
}

std::string EarlierTemporaryName(unsigned long process, int attempt, const std::string& stem)
{
    // Process 1234 at attempt 0 gives "ichi.txt.1234.0.tmp" for the default stem.
    return stem + "." + std::to_string(process) + "." + std::to_string(attempt) + ".tmp";
}

}  // namespace tests
