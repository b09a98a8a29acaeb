#include "tests/e2e/ProgramFiles.h"

#include "tests/e2e/CodeStrip.h"

namespace e2e {

std::string CodedSchedule(int count)
{
    std::string text;
    for (int entry = 0; entry < count; ++entry)
        text += CodeStrip(entry) + "\r\n";
    return text;
}

std::string PositionFile(int top, int left)
{
    return std::to_string(top) + "\r\n" + std::to_string(left) + "\r\n";
}

std::vector<std::string> TemporaryFilesBeside(const std::filesystem::path& file)
{
    std::vector<std::string> names;
    const std::string prefix = file.filename().string() + ".";
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(".tmp"))
            names.push_back(name);
    }
    return names;
}

}  // namespace e2e
