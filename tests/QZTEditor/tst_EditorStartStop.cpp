#include "EditorProcess.h"
#include "TestMain.h"

#include <QTcpSocket>

// The editor comes up, listening on its port, and goes down in order with exit
// code 0 when the system asks it to stop.
class tst_EditorStartStop : public QObject
{
    Q_OBJECT
private slots:
    void signalStopsTheEditorCleanly_data();
    void signalStopsTheEditorCleanly();
};

void tst_EditorStartStop::signalStopsTheEditorCleanly_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void tst_EditorStartStop::signalStopsTheEditorCleanly()
{
    QFETCH(int, signalNumber);
    cEditorHome home;
    cEditorProcess editor(home);
    QVERIFY(editor.Start());
    QVERIFY2(editor.WaitFor("Booted\t"), editor.Output().constData());

    QTcpSocket probe;
    probe.connectToHost(QStringLiteral("127.0.0.1"), 51321);
    QVERIFY(probe.waitForConnected(10000));
    probe.abort();

    QVERIFY2(editor.Process().state() == QProcess::Running, editor.Output().constData());
    editor.Signal(signalNumber);
    QVERIFY2(editor.WaitForFinished(), editor.Output().constData());
    QCOMPARE(editor.Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.Process().exitCode(), 0);
    // One pass of the restart loop: the launcher and the started application
    // each report the boot time once.
    QCOMPARE(editor.Output().count("Booted in: "), 2);
}

CZ_TEST_GUILESS_MAIN(tst_EditorStartStop)
#include "tst_EditorStartStop.moc"
