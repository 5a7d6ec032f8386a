#pragma once

#include <QObject>

class cActionTickDriver;

// Lives on the action-tick thread and owns its precise 20 ms timer.
class cActionTickObject : public QObject
{
    Q_OBJECT

public:
    explicit cActionTickObject(cActionTickDriver* driver);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    cActionTickDriver* mDriver;
    int mTimerId;
};
