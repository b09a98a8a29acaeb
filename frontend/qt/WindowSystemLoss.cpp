#include "frontend/qt/WindowSystemLoss.h"

#include <cstdlib>

#include "frontend/qt/FormWidget.h"

namespace qtui {

namespace {

FormWidget* armedWindow = nullptr;

void SaveBeforeTheExit()
{
    FormWidget* window = armedWindow;
    armedWindow = nullptr;
    if (window)
        window->SaveAfterWindowSystemLoss();
}

}  // namespace

void SaveAtWindowSystemLoss(FormWidget& window)
{
    static const bool registered = std::atexit(SaveBeforeTheExit) == 0;
    if (registered)
        armedWindow = &window;
}

void ForgetWindowSystemLoss()
{
    armedWindow = nullptr;
}

}  // namespace qtui
