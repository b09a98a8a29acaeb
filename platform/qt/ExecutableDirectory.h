#pragma once

#include <QCoreApplication>
#include <QFile>

#include "platform/ProgramDirectory.h"

namespace qtui {

class ExecutableDirectory : public platform::ProgramDirectory {
public:
    std::filesystem::path Path() const override
    {
        const QByteArray directory = QFile::encodeName(QCoreApplication::applicationDirPath());
        return std::filesystem::path(directory.constData());
    }
};

}  // namespace qtui
