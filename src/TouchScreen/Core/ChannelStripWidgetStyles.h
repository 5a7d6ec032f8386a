#pragma once

struct sChannelStripWidgetStyle;

// The shared channel strip styles, each built from the touch screen's fonts on
// first use. They embed fonts and sizes, so the font manager throws them away
// whenever it is rebuilt for a new scale. GUI thread only.
class cChannelStripWidgetStyles
{
public:
    enum eChannelStripWidgetStyle
    {
        DEFAULT_STRIP,
        AMM_STRIP,
        USB_AUDIO_STRIP,
        GANG_MEMBER_STRIP,
        STRIP_WITH_METERS,
        STRIP_LAYOUT_TARGET_SLOT,
        NUMBER_OF_CHANNEL_STRIP_WIDGET_STYLES
    };

    // Null, traced, for a value outside the enumeration.
    static const sChannelStripWidgetStyle* GetStyle(eChannelStripWidgetStyle Style);
    static bool IsBuilt(eChannelStripWidgetStyle Style);
    // Deletes every style built so far, in enumeration order.
    static void Reset();

private:
    static inline sChannelStripWidgetStyle* mStyles[NUMBER_OF_CHANNEL_STRIP_WIDGET_STYLES] = {};
};
