#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/FilePath.h"

namespace fuzz {

// A directory of this fuzzing process's own, made at the first call and removed when it exits.
const std::filesystem::path& ScratchDirectory();

// The same directory as the program names it.
platform::FilePath ScratchFilePath();

// Replaces `name` in the scratch directory with `bytes`; throws where it cannot.
void WriteScratchFile(const char* name, std::string_view bytes);

// Stops the run with `what` when an invariant does not hold, so that the fuzzer keeps the input.
void Require(bool holds, const char* what);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
