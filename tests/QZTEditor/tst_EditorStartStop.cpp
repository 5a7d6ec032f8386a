#include <QProcess>
#include <QTcpSocket>
#include <QtTest>
#include <csignal>

// The editor brings the object network up, listening on its port, and takes it
// down in order when the system asks it to stop.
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
    QProcess editor;
    editor.setProcessChannelMode(QProcess::MergedChannels);
    editor.start(QStringLiteral(CADENZOR_BINARY), QStringList());
    QVERIFY(editor.waitForStarted(10000));
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += editor.readAll()).contains("Message system started"), 20000);

    QTcpSocket probe;
    probe.connectToHost(QStringLiteral("127.0.0.1"), 51321);
    QVERIFY(probe.waitForConnected(10000));
    probe.abort();

    QVERIFY2(editor.state() == QProcess::Running, (output += editor.readAll()).constData());
    ::kill(pid_t(editor.processId()), signalNumber);
    const bool finished = editor.waitForFinished(40000);
    output += editor.readAll();
    QVERIFY2(finished, output.constData());
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), 0);
    QCOMPARE(output.count("Notification: Message system stopping"), 1);
}

QTEST_GUILESS_MAIN(tst_EditorStartStop)
#include "tst_EditorStartStop.moc"
