#pragma once

#include "QZTCommon/ChannelStripKey.h"

#include <QWidget>

// Shows the strip a rotary is assigned to: a knob in the strip's colour with
// the strip's short type name and number beside it.
class cRotaryAssignWidget : public QWidget
{
    Q_OBJECT

public:
    cRotaryAssignWidget(QSize Size, QWidget* parent);

    void SettingChanged(sChannelStripKey Key);
    sChannelStripKey GetSetting() const { return mKey; }
    // The text beside the knob, empty for no strip.
    QString GetText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    sChannelStripKey mKey;
};
