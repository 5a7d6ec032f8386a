#pragma once

#include "QtGUIComponents/Widgets/MeterDriverBase.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <atomic>

// The base of the meter widgets. Drivers hand it values on the dispatcher
// thread; it keeps the last ones and repaints through the drawing utility.
class cMeterWidgetBase : public cSquishableWidget, public cMeterDriverBase
{
    Q_OBJECT

public:
    explicit cMeterWidgetBase(QWidget* parent = nullptr);
    ~cMeterWidgetBase() override;

    void NewMeterValueLog(GAIN Value, GAIN Peak) override;
    void SetDisplayStateToggle(bool Toggle) override;
    void SetName(const char* Name) override;

    // Shows the meter as unlinked when false.
    virtual void SetConnected(bool Connected);
    bool IsConnected() const { return mConnected; }
    // Set by the concrete meter's Init; a meter must not be linked before.
    bool IsSetUp() const { return mSetUp; }

    GAIN GetValue() const { return mValue.load(); }
    GAIN GetPeak() const { return mPeak.load(); }
    bool GetDisplayStateToggle() const { return mDisplayStateToggle.load(); }

signals:
    void AboutToBeDeleted();

protected:
    void MarkSetUp() { mSetUp = true; }

private:
    std::atomic<GAIN> mValue{-32767};
    std::atomic<GAIN> mPeak{-32767};
    std::atomic<bool> mDisplayStateToggle{false};
    bool mConnected = false;
    bool mSetUp = false;
};
