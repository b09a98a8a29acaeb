#include "frontend/qt/FatalErrorBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QShortcut>

#include "app/WindowDescription.h"
#include "frontend/qt/Utf8Text.h"
#include "frontend/qt/ErrorStream.h"

namespace qtui {

namespace {

// Ctrl+C copies the box's title, text and button, as a Windows message box does, so that the user
// can pass the error on word for word.
void CopyOnControlC(QMessageBox& box)
{
    auto* copy = new QShortcut(QKeySequence::Copy, &box);
    QObject::connect(copy, &QShortcut::activated, &box, [&box] {
        const QString rule = QStringLiteral("---------------------------\n");
        QString text = rule + box.windowTitle() + u'\n' + rule + box.text() + u'\n' + rule;
        for (const QAbstractButton* button : box.buttons())
            text += button->text().remove(u'&') + QStringLiteral("   ");
        QApplication::clipboard()->setText(text + u'\n' + rule);
    });
}

}  // namespace

void ShowFatalErrorBox(QWidget* parent, const std::string& message)
{
    // For a program started from a terminal or by a session that keeps a log, where the box is
    // gone once it is dismissed.
    WriteErrorLine(message);
    QMessageBox box(QMessageBox::Critical, Utf8Text(app::WindowDescription.Form.Caption),
                    QString::fromStdString(message), QMessageBox::Ok, parent);
    CopyOnControlC(box);
    // Qt makes a dialog without a parent transient for the program's hidden leader window, and a
    // window manager then gives it no taskbar entry of its own: where no window of the program
    // has shown, the box is a window of its own, and stays modal.
    if (!parent)
        box.setWindowFlags((box.windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
    box.exec();
}

}  // namespace qtui
