#pragma once

#include <QColor>
#include <QMetaType>

// The colours of the bank view's strips. A value type that QML reads.
class cBankViewColours
{
    Q_GADGET
    Q_PROPERTY(QColor masterSectionBackground READ GetMasterSectionBackground CONSTANT)
    Q_PROPERTY(QColor stripBackground READ GetStripBackground CONSTANT)
    Q_PROPERTY(QColor selectedStripBackground READ GetSelectedStripBackground CONSTANT)
    Q_PROPERTY(QColor stripBorder READ GetStripBorder CONSTANT)
    Q_PROPERTY(QColor geqFaderFlip READ GetGeqFaderFlip CONSTANT)

public:
    cBankViewColours() = default;
    cBankViewColours(const QColor& masterSectionBackground, const QColor& stripBackground,
                     const QColor& selectedStripBackground, const QColor& stripBorder, const QColor& geqFaderFlip)
        : mMasterSectionBackground(masterSectionBackground), mStripBackground(stripBackground),
          mSelectedStripBackground(selectedStripBackground), mStripBorder(stripBorder), mGeqFaderFlip(geqFaderFlip)
    {
    }

    QColor GetMasterSectionBackground() const { return mMasterSectionBackground; }
    QColor GetStripBackground() const { return mStripBackground; }
    QColor GetSelectedStripBackground() const { return mSelectedStripBackground; }
    QColor GetStripBorder() const { return mStripBorder; }
    QColor GetGeqFaderFlip() const { return mGeqFaderFlip; }

private:
    QColor mMasterSectionBackground;
    QColor mStripBackground;
    QColor mSelectedStripBackground;
    QColor mStripBorder;
    QColor mGeqFaderFlip;
};

Q_DECLARE_METATYPE(cBankViewColours)
