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

}  // namespace e2e
