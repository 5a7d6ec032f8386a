#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QtGlobal>

class QCoreApplication;
class cEventLoggerController;
class cRemoteConnectionManager;

// Owns what must outlive a restart of the editor (the main window, the remote
// connection manager, the unit finder) and runs the restart loop: each pass
// brings the message system, the busy managers and the application object up,
// runs the event loop and takes them all down again.
class cApplicationLauncher : public QObject
{
    Q_OBJECT

public:
    explicit cApplicationLauncher(QObject* parent = nullptr);
    ~cApplicationLauncher() override;

    void SetMainWindowGeometry();
    void SaveMainWindowGeometry();
    void SetEventLoggerController(cEventLoggerController* controller);

    // The return value of the last pass's event loop.
    int exec(QCoreApplication* application);
    void ApplicationStarted(bool firstPass);

    bool eventFilter(QObject* object, QEvent* event) override;

    // Ends the current pass and starts the next one.
    static void RequestApplicationRestart();
    static bool mRestartApplication;

    // The client rectangle a first start gets: the frame's extra width split
    // evenly at the sides, the top frame above, the screen's size inside.
    static QRect DefaultClientRect(const QRect& frame, const QRect& client, int screenWidth, int screenHeight);
    // The factor rounded down to a multiple of 1/50, and how many fiftieths
    // that is (the I/O screens' cell size).
    static double RoundScalingFactor(double factor);
    static int ScalingSteps(double factor);

    QWidget* GetMainWindow() const { return mMainWindow; }
    cRemoteConnectionManager* GetRemoteConnectionManager() const { return mRemoteConnectionManager; }
    bool IsRunning() const { return mRunning; }

private:
    // One pass of the restart loop; the event loop's return value.
    int RunPass(bool firstPass);

    cRemoteConnectionManager* mRemoteConnectionManager = nullptr;
    cEventLoggerController* mEventLoggerController = nullptr;
    QPointer<QWidget> mMainWindow;
    bool mRunning = false;
};

// Milliseconds since the epoch when the program passed its single-instance
// guard; the launcher logs the boot time against it.
extern qint64 gApplicationStartTime;
