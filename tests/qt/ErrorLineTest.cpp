#include <QtTest>
#include <string>

#include "frontend/qt/ErrorStream.h"

// The error line in a locale's encoding, as a terminal that is not UTF-8 shows it.
class ErrorLineTest : public QObject {
    Q_OBJECT

private slots:
    void EachCharacterOrStrayByteBecomesOneMark_data();
    void EachCharacterOrStrayByteBecomesOneMark();
    void NothingForACodeSetThatTheSystemLacks();
};

void ErrorLineTest::EachCharacterOrStrayByteBecomesOneMark_data()
{
    QTest::addColumn<QByteArray>("codeset");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("JapaneseInEucJp") << QByteArray("EUC-JP") << QByteArray("/日本/ichi.txt")
                                     << QByteArray("/\xC6\xFC\xCB\xDC/ichi.txt");
    QTest::newRow("ACharacterThatEucJpLacks")
        << QByteArray("EUC-JP") << QByteArray("/\xF0\x9F\x98\x80/ichi.txt") << QByteArray("/?/ichi.txt");
    QTest::newRow("ACharacterThatLatin1Lacks")
        << QByteArray("ISO-8859-1") << QByteArray("/日/ichi.txt") << QByteArray("/?/ichi.txt");
    // A folder named in EUC-JP ("日本語"): a mark for each stray byte, one for the two that read
    // as a character, and its last byte, which would begin a character of three, takes nothing
    // of what follows it.
    QTest::newRow("AFolderNamedInEucJp") << QByteArray("EUC-JP") << QByteArray("/\xC6\xFC\xCB\xDC\xB8\xEC/ichi.txt")
                                         << QByteArray("/\?\?\?\?\?/ichi.txt");
    QTest::newRow("ALeadOfFourBeforeTheName")
        << QByteArray("EUC-JP") << QByteArray("/\xF3/ichi.txt") << QByteArray("/?/ichi.txt");
    QTest::newRow("ACharacterCutShort") << QByteArray("EUC-JP") << QByteArray("/\xE6\x97/ichi.txt")
                                        << QByteArray("/\?\?/ichi.txt");
    QTest::newRow("AnOverlongForm") << QByteArray("EUC-JP") << QByteArray("/\xE0\x80\xAF/ichi.txt")
                                    << QByteArray("/\?\?\?/ichi.txt");
    QTest::newRow("ACharacterCutAtTheEnd")
        << QByteArray("EUC-JP") << QByteArray("ichi\xE6\x97") << QByteArray("ichi??");
}

void ErrorLineTest::EachCharacterOrStrayByteBecomesOneMark()
{
    QFETCH(QByteArray, codeset);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    const std::optional<std::string> line = qtui::InCodeset(text.toStdString(), codeset.constData());
    QVERIFY(line);
    QCOMPARE(QByteArray::fromStdString(*line), expected);
}

void ErrorLineTest::NothingForACodeSetThatTheSystemLacks()
{
    QVERIFY(!qtui::InCodeset("ichi.txt", "NO-SUCH-CODESET"));
}

QTEST_APPLESS_MAIN(ErrorLineTest)
#include "ErrorLineTest.moc"
