#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ErrorMessage.h"
#include "platform/Language.h"
#include "platform/ProgramError.h"

namespace {

using platform::ErrorKind;
using platform::Language;

// Every kind there is: the switch names each, so that a kind added to ErrorKind and not here
// fails to compile, as the message table does.
std::vector<ErrorKind> AllKinds()
{
    std::vector<ErrorKind> kinds;
    for (int value = 0;; ++value) {
        const auto kind = static_cast<ErrorKind>(value);
        switch (kind) {
        case ErrorKind::FileNotFound:
        case ErrorKind::AccessDenied:
        case ErrorKind::ReadOnlyFileSystem:
        case ErrorKind::ReadOnlyFile:
        case ErrorKind::NotAFile:
        case ErrorKind::ReadFailed:
        case ErrorKind::WriteFailed:
        case ErrorKind::DiskFull:
        case ErrorKind::InputPastEnd:
        case ErrorKind::TooManyEntries:
        case ErrorKind::IndexOutOfRange:
        case ErrorKind::PositionRefused:
        case ErrorKind::InUse:
        case ErrorKind::OutOfMemory:
        case ErrorKind::NoWindowSystem:
        case ErrorKind::WindowSystemLost:
        case ErrorKind::WindowNotCreated: kinds.push_back(kind); continue;
        }
        return kinds;
    }
}

// A folder of a Japanese name, in UTF-8, as a path reaches the message.
const platform::FilePath File("/home/user/\xe4\xba\x88\xe5\xae\x9a/ichi.txt");

TEST(ErrorMessageTest, EveryKindInBothLanguagesNamesItsFile)
{
    const std::string_view fallback = platform::ErrorName(static_cast<ErrorKind>(-1), Language::English);
    for (const ErrorKind kind : AllKinds()) {
        const std::string_view english = platform::ErrorName(kind, Language::English);
        const std::string_view japanese = platform::ErrorName(kind, Language::Japanese);
        SCOPED_TRACE(std::string(english));
        EXPECT_NE(english, fallback) << "the kind has no text of its own";
        EXPECT_NE(english, japanese);
        EXPECT_EQ(platform::ErrorMessage(platform::ProgramError(kind, File), Language::English),
                  std::string(english) + "\nFile: " + File.Text());
        EXPECT_EQ(platform::ErrorMessage(platform::ProgramError(kind, File), Language::Japanese),
                  std::string(japanese) + "\nファイル: " + File.Text());
    }
}

// Each kind's words exactly, as a user reads them: two kinds' texts swapped, or one language's
// text of a kind replaced by another's, fails here.
struct KindText {
    ErrorKind kind;
    const char* english;
    const char* japanese;
};

const KindText KindTexts[] = {
    {ErrorKind::FileNotFound, "File not found", "ファイルが見つかりません。"},
    {ErrorKind::AccessDenied, "Permission denied", "アクセスが拒否されました。"},
    {ErrorKind::ReadOnlyFileSystem, "Read-only file system", "読み取り専用のファイル システムです。"},
    {ErrorKind::ReadOnlyFile, "The file is read-only", "ファイルは読み取り専用です。"},
    {ErrorKind::NotAFile, "Not a regular file", "通常のファイルではありません。"},
    {ErrorKind::ReadFailed, "Read error", "ファイルの読み込み中にエラーが発生しました。"},
    {ErrorKind::WriteFailed, "Write error", "ファイルの書き込み中にエラーが発生しました。"},
    {ErrorKind::DiskFull, "Disk full", "ディスクの空き領域が不足しています。"},
    {ErrorKind::InputPastEnd, "Input past end of file", "ファイルの終わりを越えて読み込もうとしました。"},
    {ErrorKind::TooManyEntries, "Too many entries: a schedule holds at most 366",
     "日程が多すぎます。日程は 366 件までです。"},
    {ErrorKind::IndexOutOfRange, "Subscript out of range", "インデックスが有効範囲にありません。"},
    {ErrorKind::PositionRefused, "The window system refuses this position",
     "ウィンドウをこの位置に置くことはできません。"},
    {ErrorKind::InUse, "The file is in use by another program", "ファイルは別のプログラムが使用中です。"},
    {ErrorKind::OutOfMemory, "Out of memory", "メモリが不足しています。"},
    {ErrorKind::NoWindowSystem, "The window system cannot be reached", "ウィンドウ システムに接続できません。"},
    {ErrorKind::WindowSystemLost, "The connection to the window system broke",
     "ウィンドウ システムとの接続が切れました。"},
    {ErrorKind::WindowNotCreated, "The window system cannot create the program's window",
     "プログラムのウィンドウを作成できません。"},
};

TEST(ErrorMessageTest, EachKindHasItsOwnWordsInBothLanguages)
{
    for (const ErrorKind kind : AllKinds()) {
        const auto row = std::find_if(std::begin(KindTexts), std::end(KindTexts),
                                      [kind](const KindText& text) { return text.kind == kind; });
        ASSERT_NE(row, std::end(KindTexts)) << "kind " << static_cast<int>(kind) << " has no row here";
        SCOPED_TRACE(row->english);
        EXPECT_EQ(platform::ErrorName(kind, Language::English), row->english);
        EXPECT_EQ(platform::ErrorName(kind, Language::Japanese), row->japanese);
    }
}

// The place is saved beside the program: where that folder may not be written, the message says so.
TEST(ErrorMessageTest, AFolderThatCannotBeWrittenIsNamedAsTheCause)
{
    const platform::BilingualText detail =
        platform::Followed(platform::NoteText(platform::ErrorNote::TemporaryFileNotMade),
                           platform::NoteText(platform::ErrorNote::FolderNotWritable));
    const platform::ProgramError denied(ErrorKind::AccessDenied, File, detail);
    EXPECT_EQ(platform::ErrorMessage(denied, Language::English),
              "Permission denied\nFile: " + File.Text() +
                  "\nThe temporary file beside it cannot be created."
                  "\nThe program writes its files beside itself: it must stand in a folder that you may write.");
    EXPECT_EQ(platform::ErrorMessage(denied, Language::Japanese),
              "アクセスが拒否されました。\nファイル: " + File.Text() +
                  "\n同じフォルダーに一時ファイルを作成できません。"
                  "\nこのプログラムは自身と同じフォルダーにファイルを書き込みます。書き込みのできるフォルダーに置いてく"
                  "ださい。");
    // With nothing before it, the note stands alone.
    EXPECT_EQ(platform::Followed({}, platform::NoteText(platform::ErrorNote::FolderNotWritable)),
              platform::NoteText(platform::ErrorNote::FolderNotWritable));
}

TEST(ErrorMessageTest, TheDetailFollowsInTheSameLanguage)
{
    const platform::ProgramError refused(ErrorKind::PositionRefused, File,
                                         platform::NoteText(platform::ErrorNote::TopEdge, "1e+30"));
    EXPECT_EQ(platform::ErrorMessage(refused, Language::English),
              "The window system refuses this position\nFile: " + File.Text() + "\nTop edge: 1e+30 twips");
    EXPECT_EQ(platform::ErrorMessage(refused, Language::Japanese),
              "ウィンドウをこの位置に置くことはできません。\nファイル: " + File.Text() + "\n上端: 1e+30 トゥイップ");
    EXPECT_EQ(refused.what(), platform::ErrorMessage(refused, Language::English));

    // The system's own words stay as the system gave them, after the program's note.
    const platform::ProgramError notMade(
        ErrorKind::WriteFailed, File,
        platform::Joined(platform::NoteText(platform::ErrorNote::TemporaryFileNotMade), platform::SystemText("EIO")));
    EXPECT_EQ(platform::ErrorMessage(notMade, Language::Japanese),
              "ファイルの書き込み中にエラーが発生しました。\nファイル: " + File.Text() +
                  "\n同じフォルダーに一時ファイルを作成できません。: EIO");

    // An error that concerns no file has no file line.
    const platform::ProgramError row(ErrorKind::IndexOutOfRange, {},
                                     platform::NoteText(platform::ErrorNote::ListRow, "366"));
    EXPECT_EQ(platform::ErrorMessage(row, Language::English), "Subscript out of range\nRow 366 of the list");
    EXPECT_EQ(platform::ErrorMessage(row, Language::Japanese), "インデックスが有効範囲にありません。\n一覧の 366 行目");
}

std::string MessageOf(const std::exception_ptr& thrown, Language language)
{
    try {
        std::rethrow_exception(thrown);
    } catch (...) {
        return platform::MessageOfCurrentException(language);
    }
}

TEST(ErrorMessageTest, AnyExceptionHasAMessage)
{
    const platform::ProgramError missing(ErrorKind::FileNotFound, File);
    EXPECT_EQ(MessageOf(std::make_exception_ptr(missing), Language::Japanese),
              platform::ErrorMessage(missing, Language::Japanese));
    EXPECT_EQ(MessageOf(std::make_exception_ptr(std::runtime_error("no memory")), Language::English),
              "Unexpected error\nno memory");
    EXPECT_EQ(MessageOf(std::make_exception_ptr(42), Language::Japanese), "予期しないエラーが発生しました。");
}

TEST(ErrorMessageTest, TheErrorStreamTakesTheMessageOnOneLine)
{
    EXPECT_EQ(platform::OneLine("File not found\nFile: /a/ichi.txt"), "File not found File: /a/ichi.txt");
}

struct LocaleCase {
    const char* name;
    Language language;
};

std::ostream& operator<<(std::ostream& out, const LocaleCase& c)
{
    return out << '"' << c.name << '"';
}

class LanguageOfLocaleTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageOfLocaleTest, JapaneseOnlyForJapanese)
{
    EXPECT_EQ(platform::LanguageOfLocaleName(GetParam().name), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LanguageOfLocaleTest,
    testing::Values(LocaleCase{"ja", Language::Japanese}, LocaleCase{"ja-JP", Language::Japanese},
                    LocaleCase{"ja_JP", Language::Japanese}, LocaleCase{"ja_JP.UTF-8", Language::Japanese},
                    LocaleCase{"ja_JP.eucJP", Language::Japanese}, LocaleCase{"ja@modifier", Language::Japanese},
                    LocaleCase{"en_US.UTF-8", Language::English}, LocaleCase{"en-JP", Language::English},
                    LocaleCase{"jv_ID", Language::English}, LocaleCase{"jam", Language::English},
                    LocaleCase{"C", Language::English}, LocaleCase{"C.UTF-8", Language::English},
                    LocaleCase{"POSIX", Language::English}, LocaleCase{"", Language::English}));

// The user's interface language as a numeric identifier: Japanese only for Japanese, whatever
// its territory bits.
struct LanguageIdCase {
    std::uint16_t id;
    Language language;
};

std::ostream& operator<<(std::ostream& out, const LanguageIdCase& c)
{
    return out << "0x" << std::hex << c.id;
}

class LanguageOfLanguageIdTest : public testing::TestWithParam<LanguageIdCase> {};

TEST_P(LanguageOfLanguageIdTest, JapaneseOnlyForJapanese)
{
    EXPECT_EQ(platform::LanguageOfLanguageId(GetParam().id), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Ids, LanguageOfLanguageIdTest,
                         testing::Values(LanguageIdCase{0x0411, Language::Japanese},  // Japanese (Japan)
                                         LanguageIdCase{0x0011, Language::Japanese},  // Japanese, no territory
                                         LanguageIdCase{0x0409, Language::English},   // English (United States)
                                         LanguageIdCase{0x0809, Language::English},   // English (United Kingdom)
                                         LanguageIdCase{0x0C04, Language::English},   // Chinese (Hong Kong)
                                         LanguageIdCase{0x0412, Language::English},   // Korean
                                         LanguageIdCase{0x0404, Language::English},   // Chinese (Taiwan)
                                         LanguageIdCase{0x0000, Language::English},   // neutral
                                         LanguageIdCase{0x0111,
                                                        Language::English}));  // 0x11 in its low byte, another language
                                                                               // in its ten bits

}  // namespace
