#include "WidgetBenchmark.h"

#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "QZTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QZTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>

namespace
{
constexpr int VALUE_BOXES = 200;
constexpr int SWITCHES = 100;
constexpr int COLUMNS = 20;
const QSize VALUE_SIZE(60, 30);
const QSize SWITCH_SIZE(60, 30);
const QString SWITCH_STYLE = QStringLiteral("LATCHING_GREY_RED");

struct sPhase
{
    double mMilliseconds = 0.0;
    int mFactoryPaints = 0;
    int mSwitchSets = 0;
    int mTextRenders = 0;
};

struct sCounts
{
    int mFactoryPaints;
    int mSwitchSets;
    int mTextRenders;
};

sCounts Counts(const cProjectSwitchImageFactory& Switches)
{
    return {cProjectGraphicsFactory::GetPaintCount(), Switches.GetPaintCount(), cTextDisplay::GetRenderCount()};
}

// Paints the whole form once, as a screen refresh would.
template <class tAction> sPhase Measure(QWidget& Form, const cProjectSwitchImageFactory& Switches, tAction Action)
{
    const sCounts before = Counts(Switches);
    QElapsedTimer timer;
    timer.start();
    Action();
    Form.grab();
    sPhase phase;
    phase.mMilliseconds = double(timer.nsecsElapsed()) / 1e6;
    const sCounts after = Counts(Switches);
    phase.mFactoryPaints = after.mFactoryPaints - before.mFactoryPaints;
    phase.mSwitchSets = after.mSwitchSets - before.mSwitchSets;
    phase.mTextRenders = after.mTextRenders - before.mTextRenders;
    return phase;
}

void Print(const char* Name, const sPhase& Phase)
{
    std::printf("  %-26s %9.2f ms  factory images %4d  switch sets %3d  text renders %4d\n", Name, Phase.mMilliseconds,
                Phase.mFactoryPaints, Phase.mSwitchSets, Phase.mTextRenders);
}
} // namespace

bool RunWidgetBenchmark(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    cProjectFontManager::Init(1.0f);
    cUISettings settings;
    cProjectSwitchImageFactory switchPainter;
    gProjectSwitchImageFactory = &switchPainter;

    const cFontManager* fonts = cFontManager::Instance();
    const sFontStyle valueStyle = fonts->mWhiteStyle;
    const sFontStyle unitsStyle{&fonts->GetScaledFont(cFontManager::ARIAL_8), &fonts->mWhite};

    auto form = std::make_unique<QWidget>();
    form->resize(COLUMNS * (VALUE_SIZE.width() + 4), 20 * (VALUE_SIZE.height() + 4));
    QList<cValueWidget*> boxes;
    for (int index = 0; index < VALUE_BOXES; ++index)
    {
        cValueWidget* box = new cValueWidget(valueStyle, unitsStyle, 0, cValueWidgetBase::STYLE_IMAGES, form.get());
        box->SetDynamicName(QStringLiteral("Value"), UBYTE(index));
        box->setGeometry((index % COLUMNS) * (VALUE_SIZE.width() + 4), (index / COLUMNS) * (VALUE_SIZE.height() + 4),
                         VALUE_SIZE.width(), VALUE_SIZE.height());
        box->GetTextDisplay()->SetText(QStringLiteral("-12.5"));
        box->GetUnitsTextDisplay()->SetText(QStringLiteral("dB"));
        boxes << box;
    }

    const sPhase first = Measure(*form, switchPainter,
                                 [&]
                                 {
                                     for (int index = 0; index < SWITCHES; ++index)
                                     {
                                         cSwitchWidget* button = new cSwitchWidget(form.get());
                                         button->setGeometry((index % COLUMNS) * (SWITCH_SIZE.width() + 4),
                                                             (10 + index / COLUMNS) * (SWITCH_SIZE.height() + 4),
                                                             SWITCH_SIZE.width(), SWITCH_SIZE.height());
                                         SetSwitchStyleAndFonts(button, SWITCH_STYLE);
                                         // A switch asks for its image set at its first style request.
                                         cSwitchImageFactory::Instance()->GetSwitchImages(button->size(), SWITCH_STYLE);
                                     }
                                     form->show();
                                 });
    const sPhase unchanged = Measure(*form, switchPainter, [] {});
    int changed = 0;
    const sPhase newTexts =
        Measure(*form, switchPainter,
                [&]
                {
                    for (cValueWidget* box : qAsConst(boxes))
                    {
                        box->GetTextDisplay()->SetText(QStringLiteral("%1").arg(-3.0 - changed * 0.1, 0, 'f', 1));
                        ++changed;
                    }
                });

    std::printf("\nWidget painting: %d value boxes and %d switches of one style, offscreen\n", VALUE_BOXES, SWITCHES);
    Print("first show", first);
    Print("repaint, nothing changed", unchanged);
    Print("repaint, new value texts", newTexts);

    const bool noPainterCalls =
        unchanged.mFactoryPaints == 0 && unchanged.mSwitchSets == 0 && unchanged.mTextRenders == 0;
    const bool cheap = unchanged.mMilliseconds < first.mMilliseconds / 10.0;
    const bool onlyChangedTexts =
        newTexts.mTextRenders == changed && newTexts.mFactoryPaints == 0 && newTexts.mSwitchSets == 0;
    std::printf("  unchanged repaint calls no painter: %s; costs under a tenth of the first show: %s (%.1f %%)\n",
                noPainterCalls ? "yes" : "NO", cheap ? "yes" : "NO",
                100.0 * unchanged.mMilliseconds / qMax(first.mMilliseconds, 1e-9));
    std::printf("  new texts re-render only the %d changed displays: %s\n", changed, onlyChangedTexts ? "yes" : "NO");

    form.reset();
    cSwitchImageFactory::DeleteInstance();
    gProjectSwitchImageFactory = nullptr;
    cGraphicsFactoryInterface<cProjectGraphicsFactory>::DeleteInstance();
    cProjectFontManager::Cleanup();
    return true;
}
