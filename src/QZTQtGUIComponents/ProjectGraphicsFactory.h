#pragma once

#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

#include <atomic>

// The program's skinned images, painted in code per size and style key and
// served through the shared cache. Each painter may run on any thread.
class cProjectGraphicsFactory : public cGraphicsFactoryInterface<cProjectGraphicsFactory>
{
public:
    // How many images the painters have painted, for the benchmark and tests.
    static int GetPaintCount() { return mPaintCount.load(); }

#define CZ_PAINTER(Name)                                                                                               \
    struct Name                                                                                                        \
    {                                                                                                                  \
        static QImage GetPixmap(QSize Size, QString Key);                                                              \
    };
    CZ_PAINTER(Cell)
    CZ_PAINTER(SeparateMeterScale)
    CZ_PAINTER(TabBackground)
    CZ_PAINTER(RotaryDial)
    CZ_PAINTER(Rotary)
    CZ_PAINTER(ValueWidgetBase)
    CZ_PAINTER(Panel)
    CZ_PAINTER(PanWidgetBase)
    CZ_PAINTER(FaderKnob)
    CZ_PAINTER(FaderBackground)
    CZ_PAINTER(EditorArrow)
    CZ_PAINTER(SelectionGlow)
    CZ_PAINTER(LED)
    CZ_PAINTER(RadioButton)
    CZ_PAINTER(ProgressBarBackground)
    CZ_PAINTER(ProgressBar)
    CZ_PAINTER(ValueWidgetSlider)
    CZ_PAINTER(Icon)
    CZ_PAINTER(ListboxSlider)
    CZ_PAINTER(MeterBorderedBackground)
    CZ_PAINTER(MeterGradient)
    CZ_PAINTER(ScaledMeter)
    CZ_PAINTER(ScaledStereoMeter)
    CZ_PAINTER(ButtonPixmap)
    CZ_PAINTER(ListSelectionWidgetHandle)
    CZ_PAINTER(ListSelectionWidgetBase)
    CZ_PAINTER(ListboxItemBackground)
    CZ_PAINTER(ListboxBackground)
    CZ_PAINTER(FlickablePagerDot)
#undef CZ_PAINTER

    // A panel background for a panel style name; null for a style it doesn't know.
    static QImage CreatePanelBackground(QSize Size, QString Style);

private:
    static QImage PlainImage(QSize Size, const QString& Key);
    static QImage NewImage(QSize Size);
    static QImage MeterImage(QSize Size, int Bars);

    static inline std::atomic<int> mPaintCount{0};
};
