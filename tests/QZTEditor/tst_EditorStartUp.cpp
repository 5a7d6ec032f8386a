#include "EditorProcess.h"
#include "TVNet/Core/FirmwareVersion.h"
#include "TestMain.h"

#include <QFile>
#include <QTcpSocket>

// The editor as a user starts it: one instance per machine, the files start-up
// writes, the server port, and a clean end.
class tst_EditorStartUp : public QObject
{
    Q_OBJECT
private slots:
    void startUpWritesItsFilesAndListens();
    void secondInstanceIsRefusedAndAKilledOneDoesNotBlock();
    void mainWindowLoadsWithoutQmlErrorsOrWarnings();
};

void tst_EditorStartUp::startUpWritesItsFilesAndListens()
{
    cEditorHome home;
    cEditorProcess editor(home);
    QVERIFY(editor.Start());
    QVERIFY2(editor.WaitFor("Booted in: "), editor.Output().constData());

    QTcpSocket probe;
    probe.connectToHost(QStringLiteral("127.0.0.1"), 51321);
    QVERIFY(probe.waitForConnected(10000));
    probe.abort();

    // The boot marker follows the first "Booted in" line, and the log file is
    // written on the logger's own thread.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.Path() + "/Library/Application Support/Tavrel/.booted_successfully"),
                             20000);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.PersistentDataPath() + "EventLogs/CadenzorEventLog.log"), 20000);
    QFile history(home.PersistentDataPath() + "CadenzorFirmwareHistory.dat");
    QVERIFY(history.open(QIODevice::ReadOnly));
    QCOMPARE(history.readAll(), QByteArray(FIRMWARE_VERSION_TEXT));

    editor.Signal(SIGTERM);
    QVERIFY2(editor.WaitForFinished(), editor.Output().constData());
    QCOMPARE(editor.Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.Process().exitCode(), 0);
    QSettings settings(home.SettingsFilePath(), QSettings::IniFormat);
    QVERIFY(settings.contains(QStringLiteral("MainWindowGeometry")));
}

void tst_EditorStartUp::secondInstanceIsRefusedAndAKilledOneDoesNotBlock()
{
    cEditorHome home;
    cEditorProcess first(home);
    QVERIFY(first.Start());
    QVERIFY2(first.WaitFor("Booted in: "), first.Output().constData());

    cEditorProcess second(home);
    QVERIFY(second.Start());
    QVERIFY2(second.WaitFor("An instance of Norix Cadenzor is already running."), second.Output().constData());
    QVERIFY(!second.Output().contains("Booted in: "));
    // The refusal waits on its message box; a stop request closes it.
    second.Signal(SIGTERM);
    QVERIFY2(second.WaitForFinished(), second.Output().constData());
    QCOMPARE(second.Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.Process().exitCode(), 0);
    QCOMPARE(first.Process().state(), QProcess::Running);

    // A killed editor leaves its guard behind; the next start must clear it.
    first.Signal(SIGKILL);
    QVERIFY(first.WaitForFinished());
    cEditorProcess third(home);
    QVERIFY(third.Start());
    QVERIFY2(third.WaitFor("Booted in: "), third.Output().constData());
    QVERIFY(!third.Output().contains("already running"));
    third.Signal(SIGTERM);
    QVERIFY2(third.WaitForFinished(), third.Output().constData());
    QCOMPARE(third.Process().exitCode(), 0);
}

void tst_EditorStartUp::mainWindowLoadsWithoutQmlErrorsOrWarnings()
{
    cEditorHome home;
    cEditorProcess editor(home);
    QVERIFY(editor.Start());
    QVERIFY2(editor.WaitFor("Main window loaded"), editor.Output().constData());
    editor.Signal(SIGTERM);
    QVERIFY2(editor.WaitForFinished(), editor.Output().constData());
    QCOMPARE(editor.Process().exitCode(), 0);

    const QList<QByteArray> lines = editor.Output().split('\n');
    QVERIFY(!lines.isEmpty());
    for (const QByteArray& line : lines)
    {
        const QByteArray lower = line.toLower();
        QVERIFY2(!lower.contains("qml") || (!lower.contains("error") && !lower.contains("warning")), line.constData());
    }
    // The overview page existed: its touch-screen picture kept its state.
    QSettings settings(home.SettingsFilePath(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("TouchScreenState")).toString(), QStringLiteral("small"));
}

CZ_TEST_GUILESS_MAIN(tst_EditorStartUp)
#include "tst_EditorStartUp.moc"
