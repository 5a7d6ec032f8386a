#pragma once

#include "QtGUIComponents/Widgets/ControllerDeltaStepper.h"
#include "TVNet/Core/ContinuousControllerWithDeltaDriver.h"

#include <QObject>
#include <atomic>

// A fader, rotary or value that QML owns: a value QML writes goes out at the
// next tick, a value from the network notifies QML, and encoder deltas step it.
class cQtSignalSlotContinuousControllerDriver : public QObject, public cContinuousControllerWithDeltaDriver
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ GetNetObjectName WRITE setNetObjectName NOTIFY NetObjectNameChanged)
    Q_PROPERTY(float value READ GetValue WRITE SetValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int network_value READ GetNetworkValue WRITE SetNetworkValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int networkValue READ GetNetworkValue WRITE SetNetworkValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int range READ GetRangeProperty NOTIFY rangeChanged)
    Q_PROPERTY(int min READ GetMinimumProperty NOTIFY rangeChanged)
    Q_PROPERTY(int max READ GetMaximumProperty NOTIFY rangeChanged)

public:
    explicit cQtSignalSlotContinuousControllerDriver(const char* name = nullptr, UWORD minimum = 0,
                                                     UWORD maximum = 0xFFFF, bool levelType = false,
                                                     UBYTE readDivider = 50, QObject* parent = nullptr);
    cQtSignalSlotContinuousControllerDriver(QObject* parent, const char* name, UWORD minimum, UWORD maximum,
                                            bool levelType, UBYTE readDivider = 50);
    ~cQtSignalSlotContinuousControllerDriver() override;

    void setNetObjectName(const QString& name);
    QString GetNetObjectName() const;
    float GetValue() const { return GetFloatForUWORD(mValue.load()); }
    int GetNetworkValue() const { return mValue.load(); }

    Q_INVOKABLE void setValue(float fraction) { SetValue(fraction); }
    Q_INVOKABLE void setRange(UWORD minimum, UWORD maximum, bool levelType);
    Q_INVOKABLE float valueFromNetworkValue(int value) const { return GetFloatForUWORD(UWORD(value)); }

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerValue(UWORD value) override;
    void WriteControllerDelta(SWORD delta) override;
    void WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType) override;
    void LinkRange(const char* name, UWORD parameter, UBYTE remove) override;
    void Link(const char* name, UWORD parameter, UBYTE remove, bool bidirect) override;
    void ReverseLinkRange(const char* name, UWORD parameter, UBYTE remove) override;
    void ReverseLink(const char* name, UWORD parameter, UBYTE remove, bool bidirect) override;

public slots:
    void SetNetworkValue(int value);
    void setNetworkValue(int value) { SetNetworkValue(value); }
    void SetValue(float fraction);
    // Other controllers show the hand-over to the encoder; this one has nothing to show.
    void requstDisplayAsConnectedToExternalControl() {}
    void requstDisplayAsDisconnectedFromExternalControl() {}

signals:
    void ControllerValueRead(int value);
    void ValueChanged(int value);
    void ValueChanged(float fraction);
    void ValuePropertyChanged();
    void NetObjectNameChanged();
    void rangeChanged();

private:
    int GetRangeProperty() const { return GetRange(); }
    int GetMinimumProperty() const { return GetMinimum(); }
    int GetMaximumProperty() const { return GetMaximum(); }
    // Stores a changed value and tells QML; the network writes tell it always.
    void Store(UWORD value, bool always);

    std::atomic<UWORD> mValue;
    const UBYTE mReadDivider;
    std::atomic<UBYTE> mReadCount{0};
    cControllerDeltaStepper mStepper;
};
