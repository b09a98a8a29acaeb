#include "frontend/qt/WindowSystemLoss.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/Dispatch.h"
#include "app/Form1.h"
#include "frontend/qt/ErrorStream.h"
#include "frontend/qt/MessageLanguage.h"
#include "platform/ErrorMessage.h"

namespace qtui {

namespace {

app::Form1* armedForm = nullptr;

void SaveAfterWindowSystemLoss(app::Form1& form)
{
    std::string failure;
    std::int16_t cancel = 0;
    app::Dispatch(
        MessageLanguage, [&] { form.Form_Unload(cancel); }, [&](const std::string& message) { failure = message; });
    std::string line = platform::ErrorMessage(platform::ErrorKind::WindowSystemLost, {}, {}, MessageLanguage());
    if (!failure.empty())
        line += "\n" + failure;
    WriteErrorLine(line);
}

void SaveBeforeTheExit()
{
    app::Form1* form = armedForm;
    armedForm = nullptr;
    if (form)
        SaveAfterWindowSystemLoss(*form);
}

}  // namespace

void SaveAtWindowSystemLoss(app::Form1& form)
{
    static const bool registered = std::atexit(SaveBeforeTheExit) == 0;
    if (registered)
        armedForm = &form;
}

void ForgetWindowSystemLoss()
{
    armedForm = nullptr;
}

}  // namespace qtui
