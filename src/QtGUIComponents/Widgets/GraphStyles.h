#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QColor>
#include <QString>

// The lines, legends and styles of the processing graphs, built once at
// start-up as constant tables; the pointers are not owned.
struct sGainFreqGraphLineData
{
    sGainFreqGraphLineData(const UWORD* Table1, const int* Table2, const UWORD* Table3, const int* Table4, int Count1,
                           int Count2, int Limit1, int Limit2)
        : mTable1(Table1), mTable2(Table2), mTable3(Table3), mTable4(Table4), mCount1(Count1), mCount2(Count2),
          mLimit1(Limit1), mLimit2(Limit2)
    {
    }
    virtual ~sGainFreqGraphLineData() = default;

    const UWORD* mTable1;
    const int* mTable2;
    const UWORD* mTable3;
    const int* mTable4;
    int mCount1;
    int mCount2;
    int mLimit1;
    int mLimit2;
};

struct sGraphLegend
{
    int mPosition;
    QString mText;
};

struct sGainFreqGraphLineDataWithLegend
{
    sGainFreqGraphLineDataWithLegend(const sGainFreqGraphLineData* Line, const sGraphLegend* Legend1,
                                     const sGraphLegend* Legend2, int Value1, int Value2)
        : mLine(Line), mLegend1(Legend1), mLegend2(Legend2), mValue1(Value1), mValue2(Value2)
    {
    }
    virtual ~sGainFreqGraphLineDataWithLegend() = default;

    const sGainFreqGraphLineData* mLine;
    const sGraphLegend* mLegend1;
    const sGraphLegend* mLegend2;
    int mValue1;
    int mValue2;
};

struct sGraphStyleData
{
    sGraphStyleData(const sFont& Font, int Metric1, int Metric2, int Metric3, int Metric4, QColor Colour1,
                    QColor Colour2, QColor Colour3, QColor Colour4)
        : mFont(Font), mMetric1(Metric1), mMetric2(Metric2), mMetric3(Metric3), mMetric4(Metric4), mColour1(Colour1),
          mColour2(Colour2), mColour3(Colour3), mColour4(Colour4)
    {
    }
    virtual ~sGraphStyleData() = default;

    sFont mFont;
    int mMetric1;
    int mMetric2;
    int mMetric3;
    int mMetric4;
    QColor mColour1;
    QColor mColour2;
    QColor mColour3;
    QColor mColour4;
};
