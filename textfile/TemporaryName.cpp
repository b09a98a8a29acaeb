#include "textfile/TemporaryName.h"

#include <cstddef>

namespace textfile {

namespace {

constexpr std::size_t LongestStem = 32;
constexpr std::size_t RandomDigits = 16;

bool AllOf(std::string_view text, std::string_view characters, std::size_t longest)
{
    return !text.empty() && text.size() <= longest && text.find_first_not_of(characters) == std::string_view::npos;
}

}  // namespace

std::string TemporaryStem(const std::string& name)
{
    if (name.size() <= LongestStem)
        return name;
    // Cut before a character, never inside one, so that the name stays UTF-8 where it was.
    std::size_t cut = LongestStem;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut);
}

std::string TemporaryName(const std::string& stem, std::uint64_t random)
{
    constexpr char Digits[] = "0123456789abcdef";
    std::string name = stem + '.';
    for (std::size_t digit = RandomDigits; digit-- > 0;)
        name += Digits[(random >> (4 * digit)) & 0xF];
    return name + ".tmp";
}

bool IsTemporaryName(std::string_view entry, const std::string& stem)
{
    constexpr std::string_view suffix = ".tmp";
    if (entry.size() <= stem.size() + 1 + suffix.size() || entry.substr(0, stem.size()) != stem ||
        entry[stem.size()] != '.' || entry.substr(entry.size() - suffix.size()) != suffix)
        return false;
    const std::string_view middle = entry.substr(stem.size() + 1, entry.size() - stem.size() - 1 - suffix.size());
    if (middle.size() == RandomDigits && AllOf(middle, "0123456789abcdef", RandomDigits))
        return true;
    const std::size_t dot = middle.find('.');
    return dot != std::string_view::npos && AllOf(middle.substr(0, dot), "0123456789", 10) &&
           AllOf(middle.substr(dot + 1), "0123456789", 10);
}

}  // namespace textfile
