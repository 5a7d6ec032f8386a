#include <QProcess>
#include <QtTest>
#include <csignal>

// The editor brings the message system up and takes it down in order when the
// system asks it to stop.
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

    ::kill(pid_t(editor.processId()), signalNumber);
    QVERIFY(editor.waitForFinished(20000));
    output += editor.readAll();
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), 0);
    QCOMPARE(output.count("Notification: Message system stopping"), 1);
}

QTEST_GUILESS_MAIN(tst_EditorStartStop)
#include "tst_EditorStartStop.moc"
