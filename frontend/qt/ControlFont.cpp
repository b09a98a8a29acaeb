#include "frontend/qt/ControlFont.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

#include "frontend/qt/Utf8Text.h"

namespace qtui {

namespace {

// Qt's pixels are device-independent: 96 to the inch, 72 points to the inch.
int PointsToPixels(float points)
{
    return static_cast<int>(std::lround(points * 96.0f / 72.0f));
}

// The first face of the list that is installed, or the whole list where none is. Handing Qt faces
// that are not installed makes it look up aliases and fallbacks for each of them, for every font:
// that would cost the program's start about a sixth of its time.
QStringList InstalledFace(const QStringList& faces)
{
    static const QStringList installed = QFontDatabase::families();
    for (const QString& face : faces) {
        if (installed.contains(face, Qt::CaseInsensitive))
            return {face};
    }
    return faces;
}

}  // namespace

QFont ControlFont(const app::FontDescription& font)
{
    QFont result;
    result.setFamilies(InstalledFace({Utf8Text(font.Face), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"),
                                      QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("VL Gothic"),
                                      QStringLiteral("Takao Gothic")}));
    result.setStyleHint(QFont::Monospace);
    result.setPixelSize(PointsToPixels(font.Points));
    result.setWeight(QFont::Weight(font.Weight));
    return result;
}

}  // namespace qtui
