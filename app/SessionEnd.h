#pragma once

#include <cstdint>

#include "app/Dispatch.h"
#include "app/Form1.h"
#include "platform/Language.h"

namespace app {

// The end of the session (a log-off, a shutdown, a terminal that goes) closes the window as the
// user would: the place is saved, unless a failure came first. Nobody may be there to answer a box
// then, and a box would hold the session up: a failure goes to `writeLine` (the error stream) only.
// The program then ends as after any close, with status 1 where a failure came, this one or one
// before.
template <typename WriteLine>
void EndSession(Form1& form, platform::Language (*language)(), WriteLine&& writeLine)
{
    std::int16_t cancel = 0;
    Dispatch(
        language, [&] { form.Form_Unload(cancel); }, writeLine);
}

}  // namespace app
