#pragma once

#include <QColor>
#include <QFont>

// A font with its metrics, measured once on first use (GUI thread only).
struct sFont
{
    sFont() = default;
    explicit sFont(const QFont& Font) : mFont(Font) {}

    int GetAscent() const;
    int GetDescent() const;
    // Ascent + descent + 1.
    int GetHeight() const;

    QFont mFont;
    mutable bool mMetricsCached = false;
    mutable int mAscent = 0;
    mutable int mDescent = 0;
    mutable int mHeight = 0;

private:
    void CacheMetrics() const;
};

// A text style: where its font and colour live. Widgets compare the two
// pointers to notice a change, so both must point into storage that outlives
// the widget, such as a font manager's records.
struct sFontStyle
{
    const sFont* mFont = nullptr;
    const QColor* mColour = nullptr;

    // The font or colour a style without them draws with.
    const QFont& GetFont() const;
    QColor GetColour() const;
};
