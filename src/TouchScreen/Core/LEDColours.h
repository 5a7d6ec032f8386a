#pragma once

#include <QColor>
#include <QMetaType>

// The colours of the LED states. A value type that QML reads.
class cLEDColours
{
    Q_GADGET
    Q_PROPERTY(QColor off READ GetOff CONSTANT)
    Q_PROPERTY(QColor red READ GetRed CONSTANT)
    Q_PROPERTY(QColor green READ GetGreen CONSTANT)
    Q_PROPERTY(QColor yellow READ GetYellow CONSTANT)
    Q_PROPERTY(QColor blue READ GetBlue CONSTANT)
    Q_PROPERTY(QColor magenta READ GetMagenta CONSTANT)
    Q_PROPERTY(QColor cyan READ GetCyan CONSTANT)
    Q_PROPERTY(QColor white READ GetWhite CONSTANT)

public:
    cLEDColours() = default;
    cLEDColours(const QColor& off, const QColor& red, const QColor& green, const QColor& yellow, const QColor& blue,
                const QColor& magenta, const QColor& cyan, const QColor& white)
        : mOff(off), mRed(red), mGreen(green), mYellow(yellow), mBlue(blue), mMagenta(magenta), mCyan(cyan),
          mWhite(white)
    {
    }

    QColor GetOff() const { return mOff; }
    QColor GetRed() const { return mRed; }
    QColor GetGreen() const { return mGreen; }
    QColor GetYellow() const { return mYellow; }
    QColor GetBlue() const { return mBlue; }
    QColor GetMagenta() const { return mMagenta; }
    QColor GetCyan() const { return mCyan; }
    QColor GetWhite() const { return mWhite; }

private:
    QColor mOff;
    QColor mRed;
    QColor mGreen;
    QColor mYellow;
    QColor mBlue;
    QColor mMagenta;
    QColor mCyan;
    QColor mWhite;
};

Q_DECLARE_METATYPE(cLEDColours)
