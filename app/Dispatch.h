#pragma once

#include "platform/ErrorMessage.h"
#include "platform/Language.h"

namespace app {

// Runs a handler of the form, as both front ends do around the window's toolkit calls. A failure is
// reported through `report`, which takes its message in the user's language (asked for only then)
// and ends the program; returns whether it completed.
template <typename Handler, typename Report>
bool Dispatch(platform::Language (*language)(), Handler&& handler, Report&& report)
{
    try {
        handler();
        return true;
    } catch (...) {
        report(platform::MessageOfCurrentException(language()));
    }
    return false;
}

}  // namespace app
