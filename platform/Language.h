#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The languages of the program's messages: Japanese for a user whose interface is Japanese,
// English for everyone else.
enum class Language { English, Japanese };

// A text of a message in each of them.
struct BilingualText {
    std::string English;
    std::string Japanese;

    const std::string& In(Language language) const { return language == Language::Japanese ? Japanese : English; }
    bool Empty() const { return English.empty() && Japanese.empty(); }
    bool operator==(const BilingualText&) const = default;
};

// The system's own words, such as its text of an error: it gives them in the user's language.
inline BilingualText SystemText(std::string text)
{
    return {text, text};
}

// The language of the messages for a language or locale name as the system gives it: "ja",
// "ja-JP", "ja_JP.UTF-8", "en_US", "C", or nothing.
Language LanguageOfLocaleName(std::string_view name);

// The language of the messages for a numeric language identifier, as the system gives the user's
// interface language: its low ten bits name the language (0x11 Japanese), the rest its territory.
Language LanguageOfLanguageId(std::uint16_t id);

}  // namespace platform
