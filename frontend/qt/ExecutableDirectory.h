#pragma once

#include <QCoreApplication>
#include <QFile>

#include "platform/ProgramDirectory.h"

namespace qtui {

class ExecutableDirectory : public platform::ProgramDirectory {
public:
    platform::FilePath Path() const override
    {
        const QByteArray directory = QFile::encodeName(QCoreApplication::applicationDirPath());
        return platform::FilePath(directory.toStdString());
    }
};

}  // namespace qtui
