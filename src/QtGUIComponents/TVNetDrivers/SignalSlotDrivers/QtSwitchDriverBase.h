#pragma once

#include "TVNet/Core/SwitchBaseDriver.h"

#include <QObject>
#include <atomic>

// What the QML switch drivers share: the network object QML names, and the
// byte value that QML writes on the GUI thread and the object reads and
// writes on the dispatcher thread.
class cQtSwitchDriverBase : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ GetNetObjectName WRITE SetNetObjectNameFromQml NOTIFY netObjectNameChanged)

public:
    ~cQtSwitchDriverBase() override;

    // tick says whether the object polls the value; QML's own writes do.
    void setNetObjectName(const QString& name, bool tick);
    QString GetNetObjectName() const;
    UBYTE GetSwitchValue() const { return mValue.load(); }

    // Every divider-th read is told to QML as SwitchRead.
    UBYTE ReadSwitch() override;

signals:
    void SwitchRead(int value);
    void netObjectNameChanged();

protected:
    cQtSwitchDriverBase(QObject* parent, const char* name, UBYTE readDivider, bool tick);

    // Stores the value; true when it changed.
    bool Exchange(UBYTE value) { return mValue.exchange(value) != value; }

private:
    void SetNetObjectNameFromQml(const QString& name) { setNetObjectName(name, true); }

    std::atomic<UBYTE> mValue{0};
    const UBYTE mReadDivider;
    std::atomic<UBYTE> mReadCount{0};
};
