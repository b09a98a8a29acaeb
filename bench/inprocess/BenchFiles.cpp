#include "BenchFiles.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace inprocess {

namespace {

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("Cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

void WriteAll(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    if (!stream.flush())
        throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace

ProgramFiles::ProgramFiles(int fieldCount)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "brimsel-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make a directory like " + pattern);
    path_ = pattern;

    const std::filesystem::path data = BRIMSEL_DATA_DIR;
    const std::vector<std::string> lines = Lines(ReadAll(data / "nittei.txt"));
    if (lines.empty())
        throw std::runtime_error("The shipped schedule is empty");
    std::string schedule;
    for (int i = 0; i < fieldCount; ++i)
        schedule += lines[static_cast<std::size_t>(i) % lines.size()] + "\r\n";
    WriteAll(path_ / "nittei.txt", schedule);
    std::filesystem::copy_file(data / "ichi.txt", path_ / "ichi.txt");
}

platform::FilePath ProgramFiles::Path() const
{
    return platform::FilePath(path_.string());
}

ProgramFiles::~ProgramFiles()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::chrono::year_month_day SeasonStartClock::Today() const
{
    return std::chrono::year{2009} / std::chrono::April / 7;
}

}  // namespace inprocess
