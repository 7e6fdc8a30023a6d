// The system platform's own work with other programs: the desktop's opener watched for a
// missing browser, and espeak-ng saying a syllable (or silence where it is missing).

#include "platform/system_platform.h"
#include "sound/syllable_sounds.h"

#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

class SystemPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void failedOpenerIsReported_data();
    void failedOpenerIsReported();
    void espeakSaysASyllable();
    void noEspeakIsSilence();
};

void SystemPlatformTest::failedOpenerIsReported_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("reported");
    // xdg-open without a browser ends with code 3; a missing opener never starts.
    QTest::newRow("ends with an error") << "false" << true;
    QTest::newRow("missing") << "/nonexistent/xdg-open" << true;
    QTest::newRow("opened") << "true" << false;
}

// Catches a missing browser passing without a word (a detached start only knows that the
// opener began).
void SystemPlatformTest::failedOpenerIsReported()
{
    QFETCH(QString, program);
    QFETCH(bool, reported);
    platform::SystemPlatform system;
    int failures = 0;
    system.startProcess(
        program, {u"file:///nonexistent/pomoc.html"_s}, [&failures] { ++failures; });
    // Done when the watched process has ended and gone.
    QTRY_VERIFY(qApp->findChildren<QProcess*>().isEmpty());
    QCOMPARE(failures, reported ? 1 : 0);
}

void SystemPlatformTest::espeakSaysASyllable()
{
    platform::SystemPlatform system;
    QObject context;
    QByteArray wav;
    bool answered = false;
    system.speak(u"ma"_s, &context, [&](const QByteArray& bytes) {
        wav = bytes;
        answered = true;
    });
    QTRY_VERIFY(answered);
    QVERIFY2(wav.startsWith("RIFF") && wav.size() > 2000,
        "espeak-ng said nothing: install espeak-ng (scripts/install-deps test)");
    // What it writes to a pipe is read as the tile's sound: trimmed to at least a tenth of
    // a second of speech between the 50 ms pads (22,050 Hz, 16-bit).
    const QByteArray sound = trimmedSpeech(wav);
    QVERIFY(sound.size() > 44 + 2 * (2205 + 2 * 1102));
}

void SystemPlatformTest::noEspeakIsSilence()
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    platform::SystemPlatform system;
    QObject context;
    bool answered = false;
    QByteArray wav = "x";
    system.speak(u"ma"_s, &context, [&](const QByteArray& bytes) {
        wav = bytes;
        answered = true;
    });
    qputenv("PATH", path);
    QTRY_VERIFY(answered);
    QVERIFY(wav.isEmpty());
}

QTEST_MAIN(SystemPlatformTest)
#include "test_system_platform.moc"
