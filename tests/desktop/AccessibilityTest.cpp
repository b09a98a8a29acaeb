#include <QAccessible>
#include <QListWidget>
#include <QtTest>

#include "frontend/qt/FormWidget.h"
#include "tests/desktop/ProgramFixture.h"
#include "tests/support/FakeHost.h"

using namespace std::chrono;

namespace {

struct Element {
    QAccessible::Role Role;
    QString Name;
    bool Selected;
    bool Invisible;
};

// What a screen reader finds below `element`, depth first, in the order Qt reports it.
void Collect(QAccessibleInterface* element, QList<Element>& found)
{
    for (int i = 0; i < element->childCount(); ++i) {
        QAccessibleInterface* child = element->child(i);
        QVERIFY(child != nullptr);
        found.append({child->role(), child->text(QAccessible::Name), bool(child->state().selected),
                      bool(child->state().invisible)});
        Collect(child, found);
    }
}

QList<Element> ElementsOf(QAccessible::Role role, const QList<Element>& elements)
{
    QList<Element> result;
    for (const Element& element : elements)
        if (element.Role == role)
            result.append(element);
    return result;
}

QStringList NamesOf(const QList<Element>& elements)
{
    QStringList names;
    for (const Element& element : elements)
        names.append(element.Name);
    return names;
}

}  // namespace

// The window as a screen reader meets it: the headings, the today line and the schedule's rows,
// each with its role and its text, decoded from the schedule file's code page.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void ScreenReaderReadsTheWindow_data();
    void ScreenReaderReadsTheWindow();
};

void AccessibilityTest::ScreenReaderReadsTheWindow_data()
{
    QTest::addColumn<year_month_day>("today");
    QTest::addColumn<QString>("todayLine");
    QTest::addColumn<QStringList>("rows");

    // 4/7 オウルズ, 4/8 ライノス, 4/9 試合なし: the last two in katakana and kanji.
    QTest::newRow("in the season") << year_month_day{2009y / April / 8} << QStringLiteral("4/8 ライノス")
                                   << QStringList{QStringLiteral("4/8 ライノス"), QStringLiteral("4/9 試合なし")};
    QTest::newRow("after the season") << year_month_day{2009y / October / 7} << QStringLiteral("期間外です。")
                                      << QStringList{QStringLiteral("終了")};
    QTest::newRow("before the season") << year_month_day{2009y / April / 6} << QStringLiteral("期間外です。")
                                       << QStringList{QStringLiteral("4/7 オウルズ"), QStringLiteral("4/8 ライノス"),
                                                      QStringLiteral("4/9 試合なし")};
}

void AccessibilityTest::ScreenReaderReadsTheWindow()
{
    QFETCH(year_month_day, today);
    QFETCH(QString, todayLine);
    QFETCH(QStringList, rows);

    const tests::FixedClock clock(today);
    // "4/7 オウルズ", "4/8 ライノス", "4/9 試合なし" in code page 932.
    const desktoptests::ProgramFolder folder(
        "4/7 \x83\x49\x83\x45\x83\x8b\x83\x59\r\n"
        "4/8 \x83\x89\x83\x43\x83\x6d\x83\x58\r\n"
        "4/9 \x8e\x8e\x8d\x87\x82\xc8\x82\xb5\r\n");
    qtui::FormWidget window(clock, folder);
    QVERIFY(window.Load());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(root != nullptr);
    QCOMPARE(root->role(), QAccessible::Window);
    QCOMPARE(root->text(QAccessible::Name), QStringLiteral("Today's Brimsel 2009"));
    QList<Element> elements;
    Collect(root, elements);
    // Nothing a screen reader stops at is without a name: the painted lines keep out of its way.
    for (const Element& element : elements)
        QVERIFY2(element.Invisible || !element.Name.isEmpty(), qPrintable(QString::number(element.Role)));

    // Qt reports the children from the bottom of the stacking order up, as it made them.
    QCOMPARE(NamesOf(ElementsOf(QAccessible::StaticText, elements)),
             (QStringList{QStringLiteral("Today"), todayLine, QStringLiteral("Schedule")}));

    const QList<Element> lists = ElementsOf(QAccessible::List, elements);
    QCOMPARE(lists.size(), 1);
    QCOMPARE(lists.first().Name, QStringLiteral("Schedule"));
    const QList<Element> listRows = ElementsOf(QAccessible::ListItem, elements);
    QCOMPARE(NamesOf(listRows), rows);
    QVERIFY(listRows.first().Selected);
    for (qsizetype row = 1; row < listRows.size(); ++row)
        QVERIFY(!listRows[row].Selected);
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
