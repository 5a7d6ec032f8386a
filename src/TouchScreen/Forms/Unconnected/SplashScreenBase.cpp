#include "TouchScreen/Forms/Unconnected/SplashScreenBase.h"

#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/QZTScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <cmath>

namespace
{
constexpr int LINE_WIDTH = 400;
constexpr int LINE_HEIGHT = 40;
constexpr int LINE_1_TOP = 500;
constexpr int LINE_2_TOP = 540;

// No external controller, flags 1, and a screen type that is none of the four.
cControlData::cControlDataInternal SPLASH_CONTROL_DATA_INTERNAL = {nullptr, 1, static_cast<eTouchScreenType>(4),
                                                                   nullptr};
const cControlData SPLASH_CONTROL_DATA(&SPLASH_CONTROL_DATA_INTERNAL);

QImage LoadSplashImage()
{
    const QImage image(QStringLiteral("://Backgrounds/Splash screen.png"));
    const double factor = cScreenScaling::GetScalingFactor();
    return image.scaled(int(std::lround(image.width() * factor)), int(std::lround(image.height() * factor)),
                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
} // namespace

cSplashScreenBase::cSplashScreenBase(QWidget* parent)
    : cFormBase(SPLASH_CONTROL_DATA, parent), mBackground(new cImageWidget(this)),
      mLine1(new cTextDisplay(QString(), cTouchScreenFontManager::Instance()->GetFontStyle(TS_FONT_SPLASH), this)),
      mLine2(new cTextDisplay(QString(), cTouchScreenFontManager::Instance()->GetFontStyle(TS_FONT_SPLASH), this))
{
    mBackground->setGeometry(cQZTScreenScaling::GetScaledGeometry(0, 0, cScreenScaling::DESIGN_SCREEN_WIDTH,
                                                                  cScreenScaling::DESIGN_SCREEN_HEIGHT));
    mBackground->SetImage(LoadSplashImage(), cImageWidget::NATURAL_SIZE);

    const int width = ScaleDown(LINE_WIDTH);
    const int left = mBackground->width() / 2 - width / 2;
    mLine1->setGeometry(left, ScaleDown(LINE_1_TOP), width, ScaleDown(LINE_HEIGHT));
    mLine2->setGeometry(left, ScaleDown(LINE_2_TOP), width, ScaleDown(LINE_HEIGHT));
    mLine1->SetAlignment(Qt::AlignCenter);
    mLine2->SetAlignment(Qt::AlignCenter);
}

int cSplashScreenBase::ScaleDown(int Value)
{
    return int(Value * cScreenScaling::GetScalingFactor());
}

void cSplashScreenBase::SetLine1Text(const QString& Text)
{
    mLine1->SetText(Text);
}

void cSplashScreenBase::SetLine2Text(const QString& Text)
{
    mLine2->SetText(Text);
}
