#include "frontend/qt/ApplicationStart.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdlib>

#include "frontend/qt/ErrorStream.h"
#include "frontend/qt/MessageLanguage.h"
#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"

namespace qtui {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QList<HeldMessage>& HeldMessages()
{
    static QList<HeldMessage> messages;
    return messages;
}

// The platform that the start tried, and the display it was given, in the user's words.
std::string WindowSystemNamed()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default"));
    return (platform + QStringLiteral(", DISPLAY=") + qEnvironmentVariable("DISPLAY")).toStdString();
}

void HoldOrReport(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        HeldMessages().append({type, QByteArray(context.category), text});
        return;
    }
    const platform::Language language = MessageLanguage();
    WriteErrorLine(platform::ErrorMessage(
        platform::ErrorKind::NoWindowSystem, {},
        platform::NoteText(platform::ErrorNote::WindowSystemName, WindowSystemNamed()), language));
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(HoldOrReport);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : HeldMessages()) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    HeldMessages().clear();
    return application;
}

}  // namespace qtui
