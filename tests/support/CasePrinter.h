#pragma once

#include <ostream>
#include <string_view>

namespace tests {

// A row of a table of cases: it carries its test name in `Name`.
template <class Case>
concept NamedCase = requires(const Case& c)
{
    std::string_view(c.Name);
};

// How a failure shows a table's row: by its name, as the test's name does. gtest finds it through
// the row's namespace: a test file takes it into its own with `using tests::PrintTo;`.
template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* out)
{
    *out << std::string_view(c.Name);
}

}  // namespace tests
