#pragma once

#include <QColor>
#include <QMetaType>

// The colours of a parametric equaliser graph, one per band. A value type that QML reads.
class cPEQGraphColours
{
    Q_GADGET
    Q_PROPERTY(QColor overviewColour READ GetOverviewColour CONSTANT)
    Q_PROPERTY(QColor hpfBandColour READ GetHpfBandColour CONSTANT)
    Q_PROPERTY(QColor lpfBandColour READ GetLpfBandColour CONSTANT)
    Q_PROPERTY(QColor sideChainLPFBandColour READ GetSideChainLPFBandColour CONSTANT)
    Q_PROPERTY(QColor lfBandColour READ GetLfBandColour CONSTANT)
    Q_PROPERTY(QColor lmBandColour READ GetLmBandColour CONSTANT)
    Q_PROPERTY(QColor hmBandColour READ GetHmBandColour CONSTANT)
    Q_PROPERTY(QColor hfBandColour READ GetHfBandColour CONSTANT)

public:
    cPEQGraphColours() = default;
    cPEQGraphColours(const QColor& overviewColour, const QColor& hpfBandColour, const QColor& lpfBandColour,
                     const QColor& sideChainLPFBandColour, const QColor& lfBandColour, const QColor& lmBandColour,
                     const QColor& hmBandColour, const QColor& hfBandColour)
        : mOverviewColour(overviewColour), mHpfBandColour(hpfBandColour), mLpfBandColour(lpfBandColour),
          mSideChainLPFBandColour(sideChainLPFBandColour), mLfBandColour(lfBandColour), mLmBandColour(lmBandColour),
          mHmBandColour(hmBandColour), mHfBandColour(hfBandColour)
    {
    }

    QColor GetOverviewColour() const { return mOverviewColour; }
    QColor GetHpfBandColour() const { return mHpfBandColour; }
    QColor GetLpfBandColour() const { return mLpfBandColour; }
    QColor GetSideChainLPFBandColour() const { return mSideChainLPFBandColour; }
    QColor GetLfBandColour() const { return mLfBandColour; }
    QColor GetLmBandColour() const { return mLmBandColour; }
    QColor GetHmBandColour() const { return mHmBandColour; }
    QColor GetHfBandColour() const { return mHfBandColour; }

private:
    QColor mOverviewColour;
    QColor mHpfBandColour;
    QColor mLpfBandColour;
    QColor mSideChainLPFBandColour;
    QColor mLfBandColour;
    QColor mLmBandColour;
    QColor mHmBandColour;
    QColor mHfBandColour;
};

Q_DECLARE_METATYPE(cPEQGraphColours)
