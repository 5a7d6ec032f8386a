#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

// A home folder of its own for editors started as separate processes. The
// temporary folder lies inside it too, so the single-instance guard is private
// to the test and never meets an editor the user runs.
class cEditorHome
{
public:
    cEditorHome()
    {
        QDir(mHome.path()).mkpath(QStringLiteral(".config/Tavrel"));
        QDir(mHome.path()).mkpath(QStringLiteral("tmp"));
        // The first-start dialog is not part of these checks.
        QSettings settings(SettingsFilePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Setup/ShowInitialSetup"), false);
    }

    QString Path() const { return mHome.path(); }
    QString SettingsFilePath() const { return mHome.path() + "/.config/Tavrel/Norix Cadenzor 1.20.ini"; }
    QString DataPath() const { return mHome.path() + "/Library/Application Support/Tavrel/Tavrel/QZTV1.20/QZTData/Cadenzor/"; }
    QString PersistentDataPath() const
    {
        return mHome.path() + "/Library/Application Support/Tavrel/Tavrel/QZTV1.20/QZTPersistentData/Cadenzor/";
    }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), mHome.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), mHome.path() + "/.config");
        environment.insert(QStringLiteral("TMPDIR"), mHome.path() + "/tmp");
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

private:
    QTemporaryDir mHome;
};

// One editor process with its merged output collected as it comes.
class cEditorProcess
{
public:
    explicit cEditorProcess(const cEditorHome& home)
    {
        mProcess.setProcessChannelMode(QProcess::MergedChannels);
        mProcess.setProcessEnvironment(home.Environment());
        mProcess.setWorkingDirectory(home.Path());
    }
    ~cEditorProcess()
    {
        if (mProcess.state() != QProcess::NotRunning)
        {
            mProcess.kill();
            mProcess.waitForFinished(10000);
        }
    }

    bool Start()
    {
        mProcess.start(QCoreApplication::applicationDirPath() + QStringLiteral("/" CADENZOR_BINARY_RELATIVE), QStringList());
        return mProcess.waitForStarted(10000);
    }
    // Waits a bounded time for the text; false when it never came.
    bool WaitFor(const QByteArray& text, int milliseconds = 30000)
    {
        QDeadlineTimer deadline(milliseconds);
        while (!Output().contains(text) && !deadline.hasExpired() && mProcess.state() == QProcess::Running)
        {
            mProcess.waitForReadyRead(100);
        }
        return Output().contains(text);
    }
    void Signal(int signalNumber) { ::kill(pid_t(mProcess.processId()), signalNumber); }
    bool WaitForFinished(int milliseconds = 40000)
    {
        const bool finished = mProcess.waitForFinished(milliseconds);
        Output();
        return finished;
    }
    QByteArray Output()
    {
        mOutput += mProcess.readAll();
        return mOutput;
    }
    QProcess& Process() { return mProcess; }

private:
    QProcess mProcess;
    QByteArray mOutput;
};
