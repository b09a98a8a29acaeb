#include "platform/qt/ControlFont.h"

#include <QStringList>
#include <cmath>

#include "platform/qt/Cp932Text.h"

namespace qtui {

namespace {

// Qt's pixels are device-independent: 96 to the inch, 72 points to the inch.
int PointsToPixels(float points)
{
    return static_cast<int>(std::lround(points * 96.0f / 72.0f));
}

}  // namespace

QFont ControlFont(const app::FontDescription& font)
{
    QFont result;
    result.setFamilies({Cp932Text(font.Face), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"),
                        QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("VL Gothic"),
                        QStringLiteral("Takao Gothic")});
    result.setStyleHint(QFont::Monospace);
    result.setPixelSize(PointsToPixels(font.Points));
    result.setWeight(QFont::Weight(font.Weight));
    return result;
}

}  // namespace qtui
