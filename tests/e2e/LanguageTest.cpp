#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace e2e {
namespace {

using tests::PrintTo;

// The program speaks the user's interface language, as the locale sets it: Japanese where its
// messages language is Japanese, English otherwise. A start without ichi.txt shows it: the box and
// the error stream name the error and the file, in the same words.
struct LocaleCase {
    const char* Name;
    Environment Settings;
    bool Japanese;
};

const LocaleCase LocaleCases[] = {
    {"JapaneseDesktop", {{"LANG", "ja_JP.UTF-8"}}, true},
    {"EnglishDesktop", {{"LANG", "en_US.UTF-8"}}, false},
    {"CLocale", {{"LANG", "C.UTF-8"}}, false},
    {"JapaneseForEverything", {{"LANG", "en_US.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, true},
    {"EnglishMessagesOnAJapaneseDesktop", {{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, false},
};

class LanguageTest : public ProgramTest, public ::testing::WithParamInterface<LocaleCase> {
protected:
    // The two locales, compiled into the test's directory: a machine need not have them generated,
    // and Wine takes a locale that the C library does not know for English.
    std::string CompileLocales()
    {
        const std::filesystem::path folder = Files().WorkDirectory() / "locales";
        std::filesystem::create_directories(folder);
        for (const char* name : {"ja_JP", "en_US"}) {
            ChildProcess localedef(
                {"localedef", "-i", name, "-f", "UTF-8", (folder / (std::string(name) + ".UTF-8")).string()},
                {{{"PATH", "/usr/bin:/bin"}}, {}, Files().WorkDirectory() / "localedef.log", -1});
            if (localedef.WaitForExit(Session::Timeout) != 0)
                throw std::runtime_error(std::string("localedef did not compile ") + name + " (see localedef.log)");
        }
        return folder.string();
    }

    std::string ErrorStream() { return FileBytes(Files().WorkDirectory() / "program.log"); }
};

TEST_P(LanguageTest, BoxAndErrorStreamSpeakTheUsersLanguage)
{
    const LocaleCase& c = GetParam();
    Files().Write("nittei.txt", CodedSchedule(183));
    Environment settings = c.Settings;
    settings["LOCPATH"] = CompileLocales();
    Program().Start({layout::May1, {}, settings});

    const std::string error = c.Japanese ? "ファイルが見つかりません。" : "File not found";
    const std::string fileWord = c.Japanese ? "ファイル: " : "File: ";
    const WindowId box = ExpectMessageBoxNaming(error, "ichi.txt");
    Program().Dismiss(box);
    EXPECT_EQ(Program().WaitForExit(), 1) << "expected exit status 1 after the box";

    // One line: the box's lines joined, each apart from the next.
    const std::string stream = ErrorStream();
    const std::size_t fileAt = stream.find(fileWord);
    // After the Japanese full stop a space; after the English kind a full stop too.
    const std::string apart = c.Japanese ? " " : ". ";
    EXPECT_EQ(stream.rfind(error + apart + fileWord, 0), 0u) << "the error stream says:\n" << stream;
    EXPECT_NE(stream.find("ichi.txt\n", fileAt), std::string::npos) << "the error stream says:\n" << stream;
    EXPECT_EQ(stream.find('\n'), stream.size() - 1) << "expected one line; the error stream says:\n" << stream;
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageTest, testing::ValuesIn(LocaleCases), tests::CaseName());

}  // namespace
}  // namespace e2e
