#pragma once

#include <QColor>
#include <QMetaType>

// The colours and line width of a gain-reduction graph. A value type that QML reads.
class cGRGraphColours
{
    Q_GADGET
    Q_PROPERTY(QColor mainLineColour READ GetMainLineColour CONSTANT)
    Q_PROPERTY(double mainLineWidth READ GetMainLineWidth CONSTANT)
    Q_PROPERTY(QColor fillColourTop READ GetFillColourTop CONSTANT)
    Q_PROPERTY(QColor fillColourBottom READ GetFillColourBottom CONSTANT)

public:
    cGRGraphColours() = default;
    cGRGraphColours(const QColor& mainLineColour, double mainLineWidth, const QColor& fillColourTop,
                    const QColor& fillColourBottom)
        : mMainLineColour(mainLineColour), mMainLineWidth(mainLineWidth), mFillColourTop(fillColourTop),
          mFillColourBottom(fillColourBottom)
    {
    }

    QColor GetMainLineColour() const { return mMainLineColour; }
    double GetMainLineWidth() const { return mMainLineWidth; }
    QColor GetFillColourTop() const { return mFillColourTop; }
    QColor GetFillColourBottom() const { return mFillColourBottom; }

private:
    QColor mMainLineColour;
    double mMainLineWidth = 0.0;
    QColor mFillColourTop;
    QColor mFillColourBottom;
};

Q_DECLARE_METATYPE(cGRGraphColours)
