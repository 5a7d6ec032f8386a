#pragma once

#include "QZTCommon/WordClockOut.h"
#include "QtGUIComponents/Widgets/TextListItem.h"

// An entry of the word clock output list, shown by its rate.
class cWordClockOutListItem : public cTextListItem
{
public:
    cWordClockOutListItem(eWordClockOut rate, QObject* parent);

    eWordClockOut GetRate() const { return mRate; }

private:
    eWordClockOut mRate;
};
