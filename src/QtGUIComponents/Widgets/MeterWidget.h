#pragma once

#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

// A bar meter of one channel.
// Not finished: one plain bar from -60 dB to +18 dB in place of the meter
// styles, scales, peak markers and clip indicators.
class cMeterWidget : public cMeterWidgetBase
{
    Q_OBJECT

public:
    explicit cMeterWidget(QWidget* parent = nullptr);

    void Init(int Style);
    int GetStyle() const { return mStyle; }
    bool UseDisplayValueNoBallistics() override;
    // 0 for the left side of a stereo pair, 2 for a mono meter.
    void SetStereoChannel(UBYTE Channel) { mStereoChannel = Channel; }
    UBYTE GetStereoChannel() const { return mStereoChannel; }

    QSize sizeHint() const override { return QSize(10, 100); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mStyle = 1;
    UBYTE mStereoChannel = 2;
};
