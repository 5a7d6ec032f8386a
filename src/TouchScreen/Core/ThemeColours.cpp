#include "TouchScreen/Core/ThemeColours.h"

#include "TVNet/Core/Trace.h"

#include <QQmlEngine>

cThemeColours* gThemeColours = nullptr;

namespace
{
const QColor BLACK(0, 0, 0);
const QColor WHITE(255, 255, 255);
const QColor LIGHT_GREY(225, 225, 225);
const QColor MID_GREY(127, 127, 127);
const QColor RED(255, 0, 0);
const QColor GREEN(0, 255, 0);
const QColor BLUE(0, 0, 255);
const QColor YELLOW(255, 255, 0);
const QColor MAGENTA(255, 0, 255);
const QColor CYAN(0, 255, 255);
const QColor LIST_GREEN(57, 181, 74);
const QColor LIST_ORANGE(241, 148, 41);
// QColor::darker takes its factor in percent.
constexpr int OVERWRITE_DARKER_FACTOR = 130;
} // namespace

cThemeColours::cThemeColours()
    : mGRGraphActive(WHITE, 2.0, WHITE, BLACK), mGRGraphBypassed(LIGHT_GREY, 2.0, LIGHT_GREY, LIGHT_GREY),
      mPEQGraphActive(YELLOW, GREEN, YELLOW, RED, MAGENTA, CYAN, BLUE, RED),
      mPEQGraphBypassed(MID_GREY, MID_GREY, MID_GREY, MID_GREY, MID_GREY, MID_GREY, MID_GREY, MID_GREY),
      mGraphLine(QColor(63, 63, 63), QColor(31, 31, 31)), mRotaryColours(BLACK, RED), mMainThemeColour(LIGHT_GREY),
      mPEQZeroLineColour(WHITE), mTFTActiveColour(247, 173, 52), mBlockingLayerColour(0, 0, 0, 128),
      mVirtualSoundCheckColour(255, 90, 0), mPanIndicatorColour(RED), mRoutingPostColour(180, 17, 204),
      mRoutingPreColour(30, 240, 30), mLEDColours(BLACK, RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN, WHITE),
      mListItem(QColor(185, 223, 249), LIST_GREEN, LIST_ORANGE, LIST_ORANGE, QColor(249, 237, 50), QColor(0, 174, 239),
                LIST_GREEN, QColor(10, 90, 120), QColor(60, 60, 60), QColor(RED.darker(OVERWRITE_DARKER_FACTOR).rgb()),
                BLACK, QColor(88, 89, 91), GREEN),
      mCopyColour(GREEN), mPasteColour(BLUE), mResetColour(RED), mListenColour(YELLOW),
      mBankViewColours(MID_GREY, BLACK, GREEN, MID_GREY, RED), mFormBackgroundColour(130, 130, 130),
      mAMMColours(MID_GREY, MID_GREY, MID_GREY, MID_GREY)
{
    qRegisterMetaType<cLEDColours>("cLEDColours");
    qRegisterMetaType<cRotaryColours>("cRotaryColours");
    qRegisterMetaType<cGRGraphColours>("cGRGraphColours");
    qRegisterMetaType<cPEQGraphColours>("cPEQGraphColours");
    qRegisterMetaType<cGraphLineColours>("cGraphLineColours");
    qRegisterMetaType<cListItemColours>("cListItemColours");
    qRegisterMetaType<cBankViewColours>("cBankViewColours");
    qRegisterMetaType<cAMMColours>("cAMMColours");
}

cThemeColours* cThemeColours::Instance()
{
    if (gThemeColours == nullptr)
    {
        TRACE_ERROR("gThemeColours is NULL");
    }
    return gThemeColours;
}

QObject* cThemeColours::SingletonProvider(QQmlEngine*, QJSEngine*)
{
    cThemeColours* instance = Instance();
    if (instance != nullptr)
    {
        // The program entry releases it; an engine that took it would delete it twice.
        QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    }
    return instance;
}

void cThemeColours::SetScaleFactor(double factor)
{
    // Exact on purpose: the factor is only ever copied, never computed here.
    if (factor == mScaleFactor)
    {
        return;
    }
    mScaleFactor = factor;
    emit scaleFactorChanged();
}
