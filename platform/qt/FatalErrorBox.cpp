#include "platform/qt/FatalErrorBox.h"

#include <QMessageBox>

#include "app/WindowDescription.h"

namespace qtui {

void ShowFatalErrorBox(QWidget* parent, const char* message)
{
    const auto& caption = app::WindowDescription.Form.Caption;
    QMessageBox::critical(parent,
                          QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
                          QString::fromUtf8(message));
}

}  // namespace qtui
