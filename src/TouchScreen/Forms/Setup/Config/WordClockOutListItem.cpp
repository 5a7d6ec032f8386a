#include "TouchScreen/Forms/Setup/Config/WordClockOutListItem.h"

#include <QCoreApplication>

namespace
{
QString ListText(eWordClockOut rate)
{
    // The rates share their translations with the audio source lists.
    const char* const CONTEXT = "Audio source/destination";
    switch (rate)
    {
    case WORD_CLOCK_OUT_OFF:
        return QCoreApplication::translate(CONTEXT, "Off");
    case WORD_CLOCK_OUT_44K1:
        return QCoreApplication::translate(CONTEXT, "44.1kHz");
    case WORD_CLOCK_OUT_48K:
        return QCoreApplication::translate(CONTEXT, "48kHz");
    case WORD_CLOCK_OUT_96K:
        return QCoreApplication::translate(CONTEXT, "96kHz");
    }
    return QString();
}
} // namespace

cWordClockOutListItem::cWordClockOutListItem(eWordClockOut rate, QObject* parent)
    : cTextListItem(parent, ListText(rate)), mRate(rate)
{
}
