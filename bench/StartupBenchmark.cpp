// Cold start of the editor, to its "Booted in:" line and to its first window on
// screen, against the minimal Widgets + QML program started the same way in the
// same run. Run under a fresh X server: xvfb-run -a cadenzor-startbench [runs].
// Each start gets a fresh home folder; both programs are stopped with SIGTERM.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <vector>

namespace
{
constexpr int SKIP_CODE = 77;
constexpr int START_TIME_OUT_MS = 60000;

struct sProgram
{
    const char* mLabel;
    QString mBinary;
    QString mWindowTitle;
};

struct sStart
{
    double mBootedMs = -1;
    double mShownMs = -1;
};

bool WindowIsViewable(const QString& title)
{
    QProcess probe;
    probe.start(QStringLiteral("xwininfo"), {QStringLiteral("-name"), title});
    if (!probe.waitForFinished(5000))
    {
        return false;
    }
    return probe.readAll().contains("Map State: IsViewable");
}

sStart MeasureOneStart(const sProgram& program)
{
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral(".config/Tavrel"));
    QDir(home.path()).mkpath(QStringLiteral("tmp"));
    {
        QSettings settings(home.path() + "/.config/Tavrel/Norix Cadenzor 1.20.ini", QSettings::IniFormat);
        settings.setValue(QStringLiteral("Setup/ShowInitialSetup"), false);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + "/.config");
    environment.insert(QStringLiteral("TMPDIR"), home.path() + "/tmp");
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home.path());

    sStart result;
    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    process.start(program.mBinary, QStringList());
    QDeadlineTimer deadline(START_TIME_OUT_MS);
    while ((result.mBootedMs < 0 || result.mShownMs < 0) && !deadline.hasExpired() &&
           process.state() != QProcess::NotRunning)
    {
        process.waitForReadyRead(5);
        output += process.readAll();
        if (result.mBootedMs < 0 && output.contains("Booted in:"))
        {
            result.mBootedMs = clock.nsecsElapsed() / 1e6;
        }
        if (result.mShownMs < 0 && WindowIsViewable(program.mWindowTitle))
        {
            result.mShownMs = clock.nsecsElapsed() / 1e6;
        }
    }
    if (process.state() != QProcess::NotRunning)
    {
        ::kill(pid_t(process.processId()), SIGTERM);
        if (!process.waitForFinished(40000))
        {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    return result;
}

double Median(std::vector<double> values)
{
    if (values.empty())
    {
        return -1;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Report(const char* label, const std::vector<double>& booted, const std::vector<double>& shown)
{
    std::printf("%-10s booted median %8.1f ms   shown median %8.1f ms   (%zu/%zu starts complete)\n", label,
                Median(booted), Median(shown), std::min(booted.size(), shown.size()), booted.size());
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
    {
        std::printf("SKIP: no X display; run under xvfb-run -a\n");
        return SKIP_CODE;
    }
    const int runs = argc > 1 ? std::max(1, std::min(50, QString::fromLatin1(argv[1]).toInt())) : 5;
    const QString folder = QCoreApplication::applicationDirPath();
    const sProgram programs[] = {
        {"minimal", folder + "/cadenzor-minimal-start", QStringLiteral("Minimal Start")},
        {"editor", folder + QStringLiteral("/" CADENZOR_BINARY_RELATIVE), QStringLiteral("Norix Cadenzor 1.20")},
    };

    std::vector<double> booted[2];
    std::vector<double> shown[2];
    // Alternate the two so that a disturbance of the machine hits both alike.
    for (int run = 0; run < runs; ++run)
    {
        for (int index = 0; index < 2; ++index)
        {
            const sStart start = MeasureOneStart(programs[index]);
            if (start.mBootedMs >= 0)
            {
                booted[index].push_back(start.mBootedMs);
            }
            if (start.mShownMs >= 0)
            {
                shown[index].push_back(start.mShownMs);
            }
        }
    }
    std::printf("Cold start, %d runs each, under %s\n", runs, qPrintable(qEnvironmentVariable("DISPLAY")));
    for (int index = 0; index < 2; ++index)
    {
        Report(programs[index].mLabel, booted[index], shown[index]);
    }
    const double ratio = Median(shown[1]) / Median(shown[0]);
    std::printf("editor / minimal, first shown window: %.2f (target: at most 3)\n", ratio);
    return 0;
}
