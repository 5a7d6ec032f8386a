#pragma once

struct sTabWidgetStyle;

// The shared tab styles, each built from the touch screen's fonts on first
// use. They embed fonts and sizes, so the font manager throws them away
// whenever it is rebuilt for a new scale. GUI thread only.
class cTabWidgetStyles
{
public:
    enum eTabWidgetStyle
    {
        FREE_TAB,
        FREE_FIXED_WIDTH_TAB,
        TITLE_TAB,
        GANGING_TITLE_TAB,
        METERS_TITLE_TAB,
        MAIN_TAB,
        SUB_TAB,
        MAIN_FIXED_WIDTH_TAB,
        TOP_EDGE_TAB,
        LEFT_EDGE_TAB,
        GANGING_LEFT_EDGE_TAB,
        TOP_EDGE_SHORT_TAB,
        BOTTOM_EDGE_SHORT_TAB,
        AMM_TAB,
        NUMBER_OF_TAB_WIDGET_STYLES
    };

    // Null, traced, for a value outside the enumeration.
    static const sTabWidgetStyle* GetStyle(eTabWidgetStyle Style);
    static bool IsBuilt(eTabWidgetStyle Style);
    // Deletes every style built so far, in enumeration order.
    static void Reset();

private:
    static inline sTabWidgetStyle* mStyles[NUMBER_OF_TAB_WIDGET_STYLES] = {};
};
