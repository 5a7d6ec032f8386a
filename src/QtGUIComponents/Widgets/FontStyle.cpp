#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QFontMetrics>

void sFont::CacheMetrics() const
{
    if (mMetricsCached)
    {
        return;
    }
    const QFontMetrics metrics(mFont);
    mAscent = metrics.ascent();
    mDescent = metrics.descent();
    mHeight = mAscent + mDescent + 1;
    mMetricsCached = true;
}

int sFont::GetAscent() const
{
    CacheMetrics();
    return mAscent;
}

int sFont::GetDescent() const
{
    CacheMetrics();
    return mDescent;
}

int sFont::GetHeight() const
{
    CacheMetrics();
    return mHeight;
}

const QFont& sFontStyle::GetFont() const
{
    static const QFont DEFAULT_FONT;
    return mFont != nullptr ? mFont->mFont : DEFAULT_FONT;
}

QColor sFontStyle::GetColour() const
{
    return mColour != nullptr ? *mColour : QColor(Qt::black);
}
