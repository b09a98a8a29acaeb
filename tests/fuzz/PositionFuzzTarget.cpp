// Feeds any bytes to the position reader as the position file, and writes what it read back
// through the position writer. Besides running clean under the sanitizers: a readable file fails
// only by ending too soon, and every place that a window can report (any finite value, here the
// values read and the first eight bytes taken as two floats) reads back as the very same value.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzSupport.h"
#include "placement/PositionFile.h"
#include "placement/ReadPosition.h"
#include "placement/SavePosition.h"
#include "platform/ProgramDirectory.h"
#include "platform/ProgramError.h"
#include "tests/support/RecordingWindow.h"
#include "textfile/NumberText.h"

namespace {

class ScratchProgramDirectory : public platform::ProgramDirectory {
public:
    platform::FilePath Path() const override { return fuzz::ScratchFilePath(); }
};

std::string ReadWhole(const platform::FilePath& file)
{
    std::ifstream stream(file.Text(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

void CheckRoundTrip(float top, float left)
{
    if (!std::isfinite(top) || !std::isfinite(left))
        return;
    const ScratchProgramDirectory directory;
    tests::RecordingWindow window;
    window.top = top;
    window.left = left;
    placement::SavePosition(window, directory);
    fuzz::Require(ReadWhole(placement::PositionFilePath(directory.Path())) ==
                      textfile::FormatNumber(top) + "\r\n" + textfile::FormatNumber(left) + "\r\n",
                  "the position file is not the two values on two lines");
    const placement::SavedPosition position = placement::ReadPosition(directory.Path());
    fuzz::Require(position.SavedTop == top, "the top edge does not read back as written");
    fuzz::Require(position.SavedLeft == left, "the left edge does not read back as written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::WriteScratchFile(platform::PositionFileName, fuzz::AsText(data, size));
    try {
        const placement::SavedPosition position = placement::ReadPosition(fuzz::ScratchFilePath());
        CheckRoundTrip(position.SavedTop, position.SavedLeft);
    } catch (const platform::ProgramError& error) {
        fuzz::Require(error.Kind() == platform::ErrorKind::InputPastEnd,
                      "a readable position file failed other than by ending too soon");
    }

    if (size >= 2 * sizeof(float)) {
        float raw[2];
        std::memcpy(raw, data, sizeof raw);
        CheckRoundTrip(raw[0], raw[1]);
    }
    return 0;
}
