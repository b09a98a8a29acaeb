// The floor of the start-up figure: the least Qt Widgets program that shows what the start-up
// benchmark waits for. A window of the program's size and colour, with its title, and one label
// where the program's today line lies, in the today line's font and colours.

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Today's Brimsel 2009"));
    window.setFixedSize(212, 167);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(192, 255, 192));
    palette.setColor(QPalette::WindowText, QColor(128, 64, 0));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    QLabel label(QString::fromUtf8("期間外です。"), &window);
    // The program's face: the first of its list that is installed.
    QFont font;
    const QStringList installed = QFontDatabase::families();
    for (const QString& face :
         {QString::fromUtf8("ＭＳ ゴシック"), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"),
          QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("VL Gothic"), QStringLiteral("Takao Gothic")}) {
        if (installed.contains(face, Qt::CaseInsensitive)) {
            font.setFamilies({face});
            break;
        }
    }
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(12);
    font.setWeight(QFont::Bold);
    label.setFont(font);
    label.setGeometry(8, 24, 201, 17);
    label.setAutoFillBackground(true);

    window.show();
    return application.exec();
}
