#include "frontend/qt/ExecutableDirectory.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

#include <string>

namespace qtui {

namespace {

// The kernel's link to the running executable follows renames of it and of its folders. Qt's
// applicationDirPath() reads it once, at start, and keeps that.
std::string ExecutableFile()
{
    std::string name(256, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", name.data(), name.size());
        if (length < 0)
            return {};
        if (static_cast<std::size_t>(length) < name.size()) {
            name.resize(static_cast<std::size_t>(length));
            return name;
        }
        name.resize(name.size() * 2);
    }
}

}  // namespace

platform::FilePath ExecutableDirectory::Path() const
{
    const std::string file = ExecutableFile();
    const std::size_t separator = file.rfind('/');
    if (separator != std::string::npos)
        return platform::FilePath(separator == 0 ? "/" : file.substr(0, separator));
    // Where /proc is not mounted, the directory that Qt found at start.
    return platform::FilePath(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

}  // namespace qtui
