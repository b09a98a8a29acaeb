#include "platform/Language.h"

namespace platform {

Language LanguageOfLocaleName(std::string_view name)
{
    // The language code stands first; a territory, a code set or a modifier may follow it.
    const std::string_view code = name.substr(0, name.find_first_of("_-.@"));
    return code == "ja" ? Language::Japanese : Language::English;
}

Language LanguageOfLanguageId(std::uint16_t id)
{
    constexpr std::uint16_t PrimaryLanguageBits = 0x3ff;
    constexpr std::uint16_t Japanese = 0x11;
    return (id & PrimaryLanguageBits) == Japanese ? Language::Japanese : Language::English;
}

}  // namespace platform
