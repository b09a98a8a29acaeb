#include "frontend/qt/ControlFont.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

#include "frontend/qt/Utf8Text.h"

namespace qtui {

namespace {

// The character height in device pixels, as the Windows build asks for it: 72 points to the inch.
int PointsToPixels(float points, int dpi)
{
    return static_cast<int>(std::lround(points * static_cast<float>(dpi) / 72.0f));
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

QFont ControlFont(const app::FontDescription& font, int dpi)
{
    QFont result;
    result.setFamilies(InstalledFace({Utf8Text(font.Face), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"),
                                      QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("VL Gothic"),
                                      QStringLiteral("Takao Gothic")}));
    result.setStyleHint(QFont::Monospace);
    result.setPixelSize(PointsToPixels(font.Points, dpi));
    result.setWeight(QFont::Weight(font.Weight));
    return result;
}

}  // namespace qtui
