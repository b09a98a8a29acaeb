#include "BenchFiles.h"

#include <filesystem>
#include <fstream>
#include <iconv.h>
#include <iterator>
#include <stdexcept>
#include <string>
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

// The shipped code page 932 as an editor would save it in `encoding`, with its mark.
std::string SaveAs(const std::string& cp932, SavedAs encoding)
{
    const struct {
        SavedAs encoding;
        const char* name;
        const char* mark;
    } forms[] = {
        {SavedAs::Cp932, "CP932", ""},
        {SavedAs::Utf8, "UTF-8", ""},
        {SavedAs::Utf8WithMark, "UTF-8", "\xEF\xBB\xBF"},
        {SavedAs::Utf16LittleEndian, "UTF-16LE", "\xFF\xFE"},
        {SavedAs::Utf16BigEndian, "UTF-16BE", "\xFE\xFF"},
    };
    for (const auto& form : forms) {
        if (form.encoding != encoding)
            continue;
        const iconv_t converter = iconv_open(form.name, "CP932");
        if (converter == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("The C library cannot convert to ") + form.name);
        std::string out(cp932.size() * 3, '\0');
        char* in = const_cast<char*>(cp932.data());
        std::size_t inLeft = cp932.size();
        char* next = out.data();
        std::size_t outLeft = out.size();
        const bool converted = iconv(converter, &in, &inLeft, &next, &outLeft) != static_cast<std::size_t>(-1);
        iconv_close(converter);
        if (!converted)
            throw std::runtime_error(std::string("The shipped schedule does not convert to ") + form.name);
        out.resize(static_cast<std::size_t>(next - out.data()));
        return form.mark + out;
    }
    throw std::runtime_error("No such encoding");
}

}  // namespace

ProgramFiles::ProgramFiles(int fieldCount, SavedAs encoding)
{
    const std::filesystem::path data = BRIMSEL_DATA_DIR;
    const std::vector<std::string> lines = Lines(ReadAll(data / "nittei.txt"));
    if (lines.empty())
        throw std::runtime_error("The shipped schedule is empty");
    std::string schedule;
    for (int i = 0; i < fieldCount; ++i)
        schedule += lines[static_cast<std::size_t>(i) % lines.size()] + "\r\n";
    directory_.Write("nittei.txt", SaveAs(schedule, encoding));
    std::filesystem::copy_file(data / "ichi.txt", directory_.Path() / "ichi.txt");
}

platform::FilePath ProgramFiles::Path() const
{
    return tests::FilePathOf(directory_.Path());
}

}  // namespace inprocess
