#include "QZTQtGUIComponents/ProjectFontManager.h"

#include "QZTCommon/QZTBasicDefines.h"
#include "QtGUIComponents/Widgets/FontManager.h"

namespace
{
constexpr int SWITCH_FONT_POINT_SIZE = 10;
const QColor DISABLED_TEXT(130, 130, 130);

// Off and on label colours of each group; disabled labels are grey throughout.
const QColor GROUP_COLOURS[cProjectFontManager::NUMBER_OF_SWITCH_FONT_GROUPS][2] = {
    {Qt::white, Qt::black}, // momentary green
    {Qt::white, Qt::white}, // momentary red
    {Qt::white, Qt::black}, // momentary yellow
    {Qt::white, Qt::white}, // momentary blue
    {Qt::white, Qt::white}, // momentary default
    {Qt::white, Qt::black}, // latching grey
    {Qt::white, Qt::white}, // any other style
};
} // namespace

cProjectFontManager::cProjectFontManager(float Scale)
{
    QFont font(DEFAULT_FONT_FAMILY, SWITCH_FONT_POINT_SIZE, QFont::Bold);
    MakeScaledFontStyle(&mSwitchFont, font, Scale);
    for (int group = 0; group < NUMBER_OF_SWITCH_FONT_GROUPS; ++group)
    {
        const int first = group * NUMBER_OF_SWITCH_FONT_STATES;
        mSwitchColours[first + SWITCH_FONT_OFF] = GROUP_COLOURS[group][0];
        mSwitchColours[first + SWITCH_FONT_ON] = GROUP_COLOURS[group][1];
        mSwitchColours[first + SWITCH_FONT_DISABLED] = DISABLED_TEXT;
    }
    for (size_t index = 0; index < mSwitchStyles.size(); ++index)
    {
        mSwitchStyles[index] = {&mSwitchFont, &mSwitchColours[index]};
    }
}

void cProjectFontManager::Init(float Scale)
{
    cFontManager::Init(Scale);
    if (mInstance == nullptr)
    {
        mInstance = new cProjectFontManager(Scale);
    }
}

cProjectFontManager* cProjectFontManager::Instance()
{
    if (mInstance == nullptr)
    {
        qFatal("%s Cannot use fonts before Init in main e.g. globals", __FILE__);
    }
    return mInstance;
}

void cProjectFontManager::Cleanup()
{
    delete mInstance;
    mInstance = nullptr;
    cFontManager::Cleanup();
}
