#pragma once

#include "platform/ProgramDirectory.h"
#include "tests/support/TestFiles.h"

namespace inprocess {

// The encodings that editors save a schedule in: the shipped code page 932, or Unicode.
enum class SavedAs { Cp932, Utf8, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

// A directory beside which the program would stand: a schedule file of `fieldCount` fields, made of
// the shipped schedule's lines over and over, saved as `encoding`, and the shipped position file.
// Removed when it goes.
class ProgramFiles : public platform::ProgramDirectory {
public:
    explicit ProgramFiles(int fieldCount, SavedAs encoding = SavedAs::Cp932);

    platform::FilePath Path() const override;

private:
    tests::TestDirectory directory_;
};

}  // namespace inprocess
