#include "platform/ProgramError.h"

#include "platform/ErrorMessage.h"

namespace platform {

ProgramError::ProgramError(ErrorKind kind, const FilePath& file, const BilingualText& detail)
    : std::runtime_error(ErrorMessage(kind, file, detail, Language::English)), kind_(kind), file_(file), detail_(detail)
{
}

}  // namespace platform
