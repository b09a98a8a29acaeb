#pragma once

#include <string>

#include <gtest/gtest.h>

namespace tests {

// The one name of a parameterized case: every table's row carries its test name in `Name`.
//   INSTANTIATE_TEST_SUITE_P(Rows, SomeTest, testing::ValuesIn(Cases), tests::CaseName());
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.Name;
    }
};

}  // namespace tests
