#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>

#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"

namespace platform {

// How test failures show an error kind: by its English name.
inline void PrintTo(ErrorKind kind, std::ostream* out)
{
    *out << ErrorName(kind, Language::English);
}

}  // namespace platform

namespace tests {

// What a failing call raises, for EXPECT_THAT([&] { ... }, Raises(IsError(...))): a ProgramError
// that the given matcher accepts; any other exception, or none, fails the expectation.
template <typename ErrorMatcher>
auto Raises(ErrorMatcher matcher)
{
    return testing::Throws<platform::ProgramError>(matcher);
}

inline testing::Matcher<const platform::ProgramError&> IsError(platform::ErrorKind kind)
{
    return testing::Property("Kind", &platform::ProgramError::Kind, kind);
}

// The kind and the file the message names.
inline testing::Matcher<const platform::ProgramError&> IsError(platform::ErrorKind kind, const platform::FilePath& file)
{
    return testing::AllOf(IsError(kind), testing::Property("File", &platform::ProgramError::File, file));
}

// An error whose English message holds `part`.
MATCHER_P(SaysInEnglish, part, "whose English message holds \"" + std::string(part) + "\"")
{
    *result_listener << "whose message is \"" << arg.what() << "\"";
    return std::string(arg.what()).find(part) != std::string::npos;
}

}  // namespace tests
