#pragma once

#include "QtGUIComponents/QmlBackEnds/QMLUserControl.h"

class cQtSignalSlotContinuousControllerDriver;

// The back end of a QML fader, rotary or pan control: a continuous-controller
// driver whose value QML reads and sets as a fraction.
class cQMLContinuousControllerBackend : public cQMLUserControl
{
    Q_OBJECT
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int network_value READ NetworkValue WRITE SetNetworkValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(double zeroValue READ zeroValue NOTIFY zeroValueChanged)
    Q_PROPERTY(UWORD range READ GetRange NOTIFY rangeChanged)

public:
    cQMLContinuousControllerBackend(const char* name, const cControlData& controlData, UWORD minimum, UWORD maximum,
                                    bool levelType);
    ~cQMLContinuousControllerBackend() override;

    double Value() const;
    int NetworkValue() const;
    // Where the centre mark of a bipolar control goes: the fraction of 0x8000.
    double zeroValue() const;
    UWORD GetRange() const;

    void Link(const char* name, UWORD parameter, UBYTE remove, bool bidirect);
    void ReverseLink(const char* name, UWORD parameter, UBYTE remove, bool bidirect);
    void LinkRange(const char* name, UWORD parameter, UBYTE remove);
    void ReverseLinkRange(const char* name, UWORD parameter, UBYTE remove);
    // Drops the driver and its network object early; the back end then does nothing.
    void DestroyDriver();

public slots:
    void setValue(double fraction) { SetValue(fraction); }
    void SetValue(double fraction);
    void SetNetworkValue(int value);
    void setRange(UWORD minimum, UWORD maximum, bool levelType);
    void requestToggleExternalControl();
    // A control that can take the external controller shows its real state instead.
    void requstDisplayAsConnectedToExternalControl();
    void requstDisplayAsDisconnectedFromExternalControl();

signals:
    void ValueChanged(float fraction);
    void zeroValueChanged(double fraction);
    void ValuePropertyChanged();
    void rangeChanged();

private:
    cQtSignalSlotContinuousControllerDriver* mDriver;
};
