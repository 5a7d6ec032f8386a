#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGHUP, SIGINT, SIGQUIT and SIGTERM into a quit of the Qt event loop.
// The handler only writes to a socket pair, which is all that is safe in signal
// context; the event loop reads it and quits.
class cUnixSignalManager : public QObject
{
    Q_OBJECT

public:
    explicit cUnixSignalManager(QObject* parent = nullptr);
    ~cUnixSignalManager() override;

    // 0 on success; 1 when a handler could not be installed.
    static int SetUpUnixHandler();
    static void UnixSignalHandler(int signalNumber);

private slots:
    void HandleSigInt();

private:
    static int SignalFileDescriptor[2];
    QSocketNotifier* mNotifier = nullptr;
};
