/*
 * Checks how an error becomes the text a user reads: its kind gives the heading, its file adds a
 * line, a detail follows, each in English or Japanese. AllKinds drives the tests that must cover
 * each kind, and the tables hold the expected words in full, so a text changed in the platform
 * code must be changed here too. The later tests take the steps around the message: a caught
 * exception turned into one, its lines put on a single line, and the language picked from a locale
 * name or a numeric identifier.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ErrorMessage.h"
#include "platform/Language.h"
#include "platform/ProgramError.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace {

using tests::PrintTo;

using platform::ErrorKind;
using platform::Language;

// Every kind there is: the switch names each, so that a kind added to ErrorKind and not here
// fails to compile, as the message table does.
std::vector<ErrorKind> AllKinds()
{
    // Counts up from 0 and keeps each value that has a case label; the first value without one
    // drops out of the switch to the return. The kinds must therefore be numbered from 0 without
    // gaps: a kind past a gap would be left out of the list, although it has its label here.
    std::vector<ErrorKind> kinds;
    for (int value = 0;; ++value) {
        const auto kind = static_cast<ErrorKind>(value);
        switch (kind) {
        case ErrorKind::FileNotFound:
        case ErrorKind::AccessDenied:
        case ErrorKind::ReadOnlyFileSystem:
        case ErrorKind::ReadOnlyFile:
        case ErrorKind::StickyFolderFile:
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
        // The continue belongs to the for loop; a break would only leave the switch and reach the
        // return after the first kind.
        case ErrorKind::WindowNotCreated: kinds.push_back(kind); continue;
        }
        return kinds;
    }
}

// A folder of a Japanese name, in UTF-8, as a path reaches the message.
const platform::FilePath File("/home/user/\xe4\xba\x88\xe5\xae\x9a/ichi.txt");

TEST(ErrorMessageTest, EveryKindInBothLanguagesNamesItsFile)
{
    // -1 is no kind, since AllKinds starts at 0, so this is the text that ErrorName gives to a
    // value it does not know.
    const std::string_view fallback = platform::ErrorName(static_cast<ErrorKind>(-1), Language::English);
    for (const ErrorKind kind : AllKinds()) {
        const std::string_view english = platform::ErrorName(kind, Language::English);
        const std::string_view japanese = platform::ErrorName(kind, Language::Japanese);
        SCOPED_TRACE(std::string(english));
        EXPECT_NE(english, fallback) << "the kind has no text of its own";
        EXPECT_NE(english, japanese);
        // The file stands on a line of its own, under a label in the same language as the heading.
        // The UTF-8 bytes of the path must come through unchanged in both.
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

// Rows are looked up by kind, so their order is free; of two rows for one kind only the first
// would be read. The limit of 366 entries is spelled out in the TooManyEntries texts, so another
// limit needs other words here.
const KindText KindTexts[] = {
    {ErrorKind::FileNotFound, "File not found", "ファイルが見つかりません。"},
    {ErrorKind::AccessDenied, "Permission denied", "アクセスが拒否されました。"},
    {ErrorKind::ReadOnlyFileSystem, "Read-only file system", "読み取り専用のファイル システムです。"},
    {ErrorKind::ReadOnlyFile, "The file is read-only", "ファイルは読み取り専用です。"},
    {ErrorKind::StickyFolderFile,
     "The file belongs to another user, and its folder lets only a file's owner replace it",
     "ファイルは別のユーザーのものです。このフォルダーでは、ファイルを置き換えられるのはその所有者だけです。"},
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
        // An ASSERT, because the lines below read through row, which must not be the end of the
        // table.
        ASSERT_NE(row, std::end(KindTexts)) << "kind " << static_cast<int>(kind) << " has no row here";
        SCOPED_TRACE(row->english);
        EXPECT_EQ(platform::ErrorName(kind, Language::English), row->english);
        EXPECT_EQ(platform::ErrorName(kind, Language::Japanese), row->japanese);
    }
}

// The place is saved beside the program: where that folder may not be written, the message says so.
TEST(ErrorMessageTest, AFolderThatCannotBeWrittenIsNamedAsTheCause)
{
    // Followed puts the second note on a line below the first, so that the cause comes after what
    // failed. The detail holds both languages, and ErrorMessage picks one only when the message is
    // made.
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

// A file that the user may not write, or may not replace, is named as the cause, with what to do
// about it, in the user's language.
struct AdviceCase {
    const char* Name;
    ErrorKind kind;
    platform::ErrorNote note;
    // The whole message, with {} standing once where the path goes; the test fills it in.
    const char* english;
    const char* japanese;
};

const AdviceCase AdviceCases[] = {
    {"ReadOnlyFile", ErrorKind::ReadOnlyFile, platform::ErrorNote::FileNotWritable,
     "The file is read-only\nFile: {}\nThe program rewrites it at every close: allow writing it (clear its "
     "read-only attribute, or give yourself the right to write it).",
     "ファイルは読み取り専用です。\nファイル: {}\nこのプログラムは閉じるたびにこのファイルを書き換えます。"
     "書き込みを許可してください (読み取り専用属性を外すか、書き込みの権限を付けてください)。"},
    {"StickyFolderFile", ErrorKind::StickyFolderFile, platform::ErrorNote::FileNotYours,
     "The file belongs to another user, and its folder lets only a file's owner replace it\nFile: {}\nThe "
     "program replaces it at every close, so it must be yours: have its owner remove it and put a copy of your "
     "own in its place, or keep the program in a folder of your own.",
     "ファイルは別のユーザーのものです。このフォルダーでは、ファイルを置き換えられるのはその所有者だけです。\n"
     "ファイル: {}\nこのプログラムは閉じるたびにこのファイルを置き換えるため、ファイルはあなたのものである必要"
     "があります。所有者に削除してもらって自分のコピーを置くか、自分のフォルダーにプログラムを置いてください。"},
};

class AdviceTest : public testing::TestWithParam<AdviceCase> {};

TEST_P(AdviceTest, AFileThatCannotBeWrittenOrReplacedSaysWhatToDo)
{
    const AdviceCase& c = GetParam();
    const platform::ProgramError error(c.kind, File, platform::NoteText(c.note));
    // Replaces the first {} only. In a text without one, find gives npos and replace throws
    // std::out_of_range, so the case fails. The text is taken by value, which leaves the table as
    // it is.
    const auto filled = [](std::string text) { return text.replace(text.find("{}"), 2, File.Text()); };
    EXPECT_EQ(platform::ErrorMessage(error, Language::English), filled(c.english));
    EXPECT_EQ(platform::ErrorMessage(error, Language::Japanese), filled(c.japanese));
}

INSTANTIATE_TEST_SUITE_P(Kinds, AdviceTest, testing::ValuesIn(AdviceCases), tests::CaseName());

TEST(ErrorMessageTest, TheDetailFollowsInTheSameLanguage)
{
    // The note takes its value as text, so 1e+30 appears just as it was passed, while the label
    // and the unit change with the language.
    const platform::ProgramError refused(ErrorKind::PositionRefused, File,
                                         platform::NoteText(platform::ErrorNote::TopEdge, "1e+30"));
    EXPECT_EQ(platform::ErrorMessage(refused, Language::English),
              "The window system refuses this position\nFile: " + File.Text() + "\nTop edge: 1e+30 twips");
    EXPECT_EQ(platform::ErrorMessage(refused, Language::Japanese),
              "ウィンドウをこの位置に置くことはできません。\nファイル: " + File.Text() + "\n上端: 1e+30 トゥイップ");
    // what() has no parameter for a language: it gives the English message, with the file line and
    // the detail.
    EXPECT_EQ(refused.what(), platform::ErrorMessage(refused, Language::English));

    // The system's own words stay as the system gave them, after the program's note.
    const platform::ProgramError notMade(
        ErrorKind::WriteFailed, File,
        platform::Joined(platform::NoteText(platform::ErrorNote::TemporaryFileNotMade), platform::SystemText("EIO")));
    // Joined keeps both parts on one line with ": " between them, where Followed starts a new
    // line. The Japanese note keeps its own full stop, hence "。: EIO".
    EXPECT_EQ(platform::ErrorMessage(notMade, Language::Japanese),
              "ファイルの書き込み中にエラーが発生しました。\nファイル: " + File.Text() +
                  "\n同じフォルダーに一時ファイルを作成できません。: EIO");

    // An error that concerns no file has no file line.
    const platform::ProgramError row(ErrorKind::IndexOutOfRange, {},
                                     platform::NoteText(platform::ErrorNote::ListRow, "366"));
    // An empty file drops the whole line, label included, so the detail comes right after the
    // heading.
    EXPECT_EQ(platform::ErrorMessage(row, Language::English), "Subscript out of range\nRow 366 of the list");
    EXPECT_EQ(platform::ErrorMessage(row, Language::Japanese), "インデックスが有効範囲にありません。\n一覧の 366 行目");
}

// Throws the stored exception again, because MessageOfCurrentException is given no exception and
// works on the one being handled: it must be called inside the catch block. The catch takes values
// that are no std::exception too, such as an int. thrown must not be null, which rethrow_exception
// does not allow; as that call never returns, nothing needs to follow the block.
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
    // An exception without a kind gets a general heading, with its what() on the next line. The
    // int below has no text to add, so its heading stands alone.
    EXPECT_EQ(MessageOf(std::make_exception_ptr(std::runtime_error("no memory")), Language::English),
              "Unexpected error\nno memory");
    EXPECT_EQ(MessageOf(std::make_exception_ptr(42), Language::Japanese), "予期しないエラーが発生しました。");
}

struct OneLineCase {
    const char* Name;
    const char* message;
    const char* line;
};

// A line break becomes ". ", or a lone space where the part before it already ends in "." or "。".
// Empty lines and a break at the end add nothing: "Write error\n\nFile: /a/ichi.txt\n" has two
// parts and gives "Write error. File: /a/ichi.txt".
const OneLineCase OneLineCases[] = {
    {"OneLineStays", "File not found", "File not found"},
    {"KindAndFile", "File not found\nFile: /a/ichi.txt", "File not found. File: /a/ichi.txt"},
    {"KindFileAndDetail", "Not a regular file\nFile: /a/ichi.txt\nIs a directory",
     "Not a regular file. File: /a/ichi.txt. Is a directory"},
    {"AfterAFullStop", "Unexpected error.\nbad_alloc", "Unexpected error. bad_alloc"},
    {"AfterAJapaneseFullStop", "ファイルが見つかりません。\nファイル: /a/ichi.txt",
     "ファイルが見つかりません。 ファイル: /a/ichi.txt"},
    {"AnEmptyLineIsDropped", "Write error\n\nFile: /a/ichi.txt\n", "Write error. File: /a/ichi.txt"},
};

class OneLineTest : public testing::TestWithParam<OneLineCase> {};

TEST_P(OneLineTest, TheErrorStreamTakesTheMessageOnOneLineWithItsPartsApart)
{
    EXPECT_EQ(platform::OneLine(GetParam().message), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Messages, OneLineTest, testing::ValuesIn(OneLineCases), tests::CaseName());

struct LocaleCase {
    const char* Name;
    const char* locale;
    Language language;
};

class LanguageOfLocaleTest : public testing::TestWithParam<LocaleCase> {};

// Japanese needs ja as the whole language part, with the name ending there or going on with "-",
// "_" or "@". So jam and jv_ID are English, and so is en-JP, because the territory does not
// decide. Names that state no language, such as C or an empty one, give English.
TEST_P(LanguageOfLocaleTest, JapaneseOnlyForJapanese)
{
    EXPECT_EQ(platform::LanguageOfLocaleName(GetParam().locale), GetParam().language);
}

const LocaleCase LocaleCases[] = {
    {"Ja", "ja", Language::Japanese},
    {"JaHyphenJp", "ja-JP", Language::Japanese},
    {"JaJp", "ja_JP", Language::Japanese},
    {"JaJpUtf8", "ja_JP.UTF-8", Language::Japanese},
    {"JaJpEucJp", "ja_JP.eucJP", Language::Japanese},
    {"JaWithAModifier", "ja@modifier", Language::Japanese},
    {"EnUsUtf8", "en_US.UTF-8", Language::English},
    {"EnHyphenJp", "en-JP", Language::English},
    {"JvId", "jv_ID", Language::English},
    {"Jam", "jam", Language::English},
    {"C", "C", Language::English},
    {"CUtf8", "C.UTF-8", Language::English},
    {"Posix", "POSIX", Language::English},
    {"Empty", "", Language::English},
};

INSTANTIATE_TEST_SUITE_P(Names, LanguageOfLocaleTest, testing::ValuesIn(LocaleCases), tests::CaseName());

// The user's interface language as a numeric identifier: Japanese only for Japanese, whatever
// its territory bits.
struct LanguageIdCase {
    const char* Name;
    // The low ten bits hold the language and the six above them the territory, as in a Windows
    // language identifier.
    std::uint16_t id;
    Language language;
};

class LanguageOfLanguageIdTest : public testing::TestWithParam<LanguageIdCase> {};

TEST_P(LanguageOfLanguageIdTest, JapaneseOnlyForJapanese)
{
    EXPECT_EQ(platform::LanguageOfLanguageId(GetParam().id), GetParam().language);
}

// 0x0411 and 0x0011 differ only above the ten bits: 0x0411 & 0x3FF is 0x011, so both are Japanese,
// while 0x0412 leaves 0x012. A mask of 0xFF would take 0x0111 for Japanese too, since it leaves
// 0x11; the ten bits there are 0x111.
const LanguageIdCase LanguageIdCases[] = {
    {"JapaneseJapan", 0x0411, Language::Japanese},
    {"JapaneseWithoutTerritory", 0x0011, Language::Japanese},
    {"EnglishUnitedStates", 0x0409, Language::English},
    {"EnglishUnitedKingdom", 0x0809, Language::English},
    {"ChineseHongKong", 0x0C04, Language::English},
    {"Korean", 0x0412, Language::English},
    {"ChineseTaiwan", 0x0404, Language::English},
    {"Neutral", 0x0000, Language::English},
    // 0x11 in its low byte, another language in its ten bits.
    {"AnotherLanguageWithJapanesesLowByte", 0x0111, Language::English},
};

INSTANTIATE_TEST_SUITE_P(Ids, LanguageOfLanguageIdTest, testing::ValuesIn(LanguageIdCases), tests::CaseName());

}  // namespace
