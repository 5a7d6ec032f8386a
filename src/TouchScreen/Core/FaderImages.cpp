#include "TouchScreen/Core/FaderImages.h"

cFaderImages::cFaderImages()
    : mGEQOverviewFader(QStringLiteral(":/Faders/Fader_GEQ_Overview_9x4.png")),
      mGEQFCS960Fader21x33(QStringLiteral(":/Faders/Fader_GEQ_FCS960_21x33.png")),
      mGEQFCS960Fader7x12(QStringLiteral(":/Faders/Fader_GEQ_FCS960_7x12.png")),
      mGEQdbx2231Fader21x40(QStringLiteral(":/Faders/Fader_GEQ_dbx2231_21x40.png")),
      mGEQdbx2231Fader14x27(QStringLiteral(":/Faders/Fader_GEQ_dbx2231_14x27.png")),
      mGEQdbx2231Fader9x16(QStringLiteral(":/Faders/Fader_GEQ_dbx2231_9x16.png")),
      mGEQDN360Fader21x40(QStringLiteral(":/Faders/Fader_GEQ_DN360_21x40.png")),
      mGEQDN360Fader14x27(QStringLiteral(":/Faders/Fader_GEQ_DN360_14x27.png")),
      mGEQDN360Fader9x16(QStringLiteral(":/Faders/Fader_GEQ_DN360_9x16.png")),
      mGEQMinorityReportFader21x30(QStringLiteral(":/Faders/Fader_GEQ_MinorityReport_21x30.png")),
      mGEQMinorityReportFader14x20(QStringLiteral(":/Faders/Fader_GEQ_MinorityReport_14x20.png")),
      mGEQMinorityReportFader9x16(QStringLiteral(":/Faders/Fader_GEQ_MinorityReport_9x16.png")),
      mGEQBadScienceFader21x40(QStringLiteral(":/Faders/Fader_GEQ_BadScience_21x40.png")),
      mGEQBadScienceFader14x27(QStringLiteral(":/Faders/Fader_GEQ_BadScience_14x27.png")),
      mGEQBadScienceFader9x16(QStringLiteral(":/Faders/Fader_GEQ_BadScience_9x16.png"))
{
}
