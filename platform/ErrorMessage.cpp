#include "platform/ErrorMessage.h"

#include <exception>
#include <new>

namespace platform {

namespace {

struct Texts {
    std::string_view English;
    std::string_view Japanese;

    std::string_view In(Language language) const { return language == Language::Japanese ? Japanese : English; }
};

// No default: a kind without its texts fails to compile (-Werror=switch). A value outside the
// enumeration, which only a cast can make, falls through to the general text.
Texts TextsOf(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::FileNotFound: return {"File not found", "ファイルが見つかりません。"};
    case ErrorKind::AccessDenied: return {"Permission denied", "アクセスが拒否されました。"};
    case ErrorKind::ReadOnlyFileSystem: return {"Read-only file system", "読み取り専用のファイル システムです。"};
    case ErrorKind::ReadOnlyFile: return {"The file is read-only", "ファイルは読み取り専用です。"};
    case ErrorKind::NotAFile: return {"Not a regular file", "通常のファイルではありません。"};
    case ErrorKind::ReadFailed: return {"Read error", "ファイルの読み込み中にエラーが発生しました。"};
    case ErrorKind::WriteFailed: return {"Write error", "ファイルの書き込み中にエラーが発生しました。"};
    case ErrorKind::DiskFull: return {"Disk full", "ディスクの空き領域が不足しています。"};
    case ErrorKind::InputPastEnd: return {"Input past end of file", "ファイルの終わりを越えて読み込もうとしました。"};
    case ErrorKind::TooManyEntries:
        return {"Too many entries: a schedule holds at most 366", "日程が多すぎます。日程は 366 件までです。"};
    case ErrorKind::IndexOutOfRange: return {"Subscript out of range", "インデックスが有効範囲にありません。"};
    case ErrorKind::PositionRefused:
        return {"The window system refuses this position", "ウィンドウをこの位置に置くことはできません。"};
    case ErrorKind::InUse: return {"The file is in use by another program", "ファイルは別のプログラムが使用中です。"};
    case ErrorKind::OutOfMemory: return {"Out of memory", "メモリが不足しています。"};
    case ErrorKind::NoWindowSystem:
        return {"The window system cannot be reached", "ウィンドウ システムに接続できません。"};
    case ErrorKind::WindowSystemLost:
        return {"The connection to the window system broke", "ウィンドウ システムとの接続が切れました。"};
    case ErrorKind::WindowNotCreated:
        return {"The window system cannot create the program's window", "プログラムのウィンドウを作成できません。"};
    }
    return {"Error", "エラーが発生しました。"};
}

Texts TextsOf(ErrorNote note)
{
    switch (note) {
    case ErrorNote::IsADirectory: return {"It is a directory.", "フォルダーです。"};
    case ErrorNote::TemporaryFileNotMade:
        return {"The temporary file beside it cannot be created.", "同じフォルダーに一時ファイルを作成できません。"};
    case ErrorNote::FolderNotWritable:
        return {"The program writes its files beside itself: it must stand in a folder that you may write.",
                "このプログラムは自身と同じフォルダーにファイルを書き込みます。書き込みのできるフォルダーに置いてくださ"
                "い。"};
    case ErrorNote::ReadOnlyAttribute:
        return {
            "Clear the Read-only attribute in the file's Properties, so that the program can save its place "
            "there.",
            "ファイルのプロパティで「読み取り専用」のチェックを外してください。プログラムはこのファイルにウィンドウ"
            "の位置を保存します。"};
    case ErrorNote::ProgramFileNameUnknown:
        return {"The program's own file name is not available.", "プログラム自身のファイル名を取得できません。"};
    case ErrorNote::WindowSystemName: return {"Window system: {}", "ウィンドウ システム: {}"};
    case ErrorNote::TopEdge: return {"Top edge: {} twips", "上端: {} トゥイップ"};
    case ErrorNote::LeftEdge: return {"Left edge: {} twips", "左端: {} トゥイップ"};
    case ErrorNote::ScheduleEntry: return {"Entry {} of the schedule", "日程の {} 件目"};
    case ErrorNote::ListRow: return {"Row {} of the list", "一覧の {} 行目"};
    case ErrorNote::ListRefusesRow: return {"The list cannot take row {}", "一覧に {} 行目を追加できません。"};
    case ErrorNote::WindowClass: return {"Window class: {}", "ウィンドウ クラス: {}"};
    case ErrorNote::WindowPart: return {"Window: {}", "ウィンドウ: {}"};
    }
    return {"", ""};
}

constexpr Texts FileWord{"File: ", "ファイル: "};
constexpr Texts UnexpectedError{"Unexpected error", "予期しないエラーが発生しました。"};

std::string Filled(std::string_view pattern, std::string_view value)
{
    std::string text(pattern);
    if (const std::size_t place = text.find("{}"); place != std::string::npos)
        text.replace(place, 2, value);
    return text;
}

std::string Lines(std::string first, std::initializer_list<std::string_view> rest)
{
    for (const std::string_view line : rest) {
        if (!line.empty()) {
            first += '\n';
            first += line;
        }
    }
    return first;
}

}  // namespace

std::string_view ErrorName(ErrorKind kind, Language language)
{
    return TextsOf(kind).In(language);
}

BilingualText NoteText(ErrorNote note, std::string_view value)
{
    const Texts texts = TextsOf(note);
    return {Filled(texts.English, value), Filled(texts.Japanese, value)};
}

BilingualText Joined(const BilingualText& note, const BilingualText& more)
{
    if (more.Empty())
        return note;
    return {note.English + ": " + more.English, note.Japanese + ": " + more.Japanese};
}

BilingualText Followed(const BilingualText& first, const BilingualText& next)
{
    if (first.Empty())
        return next;
    return {first.English + '\n' + next.English, first.Japanese + '\n' + next.Japanese};
}

std::string ErrorMessage(ErrorKind kind, const FilePath& file, const BilingualText& detail, Language language)
{
    const std::string fileLine = file.Empty() ? std::string() : std::string(FileWord.In(language)) + file.Text();
    return Lines(std::string(ErrorName(kind, language)), {fileLine, detail.In(language)});
}

std::string ErrorMessage(const ProgramError& error, Language language)
{
    return ErrorMessage(error.Kind(), error.File(), error.Detail(), language);
}

std::string MessageOfCurrentException(Language language)
{
    try {
        throw;
    } catch (const ProgramError& error) {
        return ErrorMessage(error, language);
    } catch (const std::bad_alloc&) {
        return std::string(ErrorName(ErrorKind::OutOfMemory, language));
    } catch (const std::exception& error) {
        return Lines(std::string(UnexpectedError.In(language)), {error.what()});
    } catch (...) {
        return std::string(UnexpectedError.In(language));
    }
}

std::string OneLine(std::string_view message)
{
    std::string line(message);
    for (char& c : line)
        if (c == '\n')
            c = ' ';
    return line;
}

}  // namespace platform
