#include "QtGUIComponents/Widgets/DynamicFontSizeAdjuster.h"

void cDynamicFontSizeAdjuster::Init()
{
    if (instance == nullptr)
    {
        instance = new cDynamicFontSizeAdjuster;
    }
}

cDynamicFontSizeAdjuster* cDynamicFontSizeAdjuster::Instance()
{
    if (instance == nullptr)
    {
        qFatal("%s Cannot use fonts before Init in main e.g. globals", __FILE__);
    }
    return instance;
}

void cDynamicFontSizeAdjuster::Cleanup()
{
    delete instance;
    instance = nullptr;
}

void cDynamicFontSizeAdjuster::SetFontSizeAdjuster(int FontSizeAdjuster)
{
    if (FontSizeAdjuster != mFontSizeAdjuster)
    {
        mFontSizeAdjuster = FontSizeAdjuster;
        emit FontSizeAdjusterChanged(FontSizeAdjuster);
    }
}

void cDynamicFontSizeAdjuster::IncreaseFontSizeAdjuster()
{
    emit FontSizeAdjusterChanged(++mFontSizeAdjuster);
}

void cDynamicFontSizeAdjuster::DecreaseFontSizeAdjuster()
{
    emit FontSizeAdjusterChanged(--mFontSizeAdjuster);
}
