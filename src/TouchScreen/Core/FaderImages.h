#pragma once

#include <QImage>

// The graphic EQ's fader caps, loaded once from the resources, unscaled. Each
// name carries the model the cap imitates and its size in design pixels.
class cFaderImages
{
public:
    cFaderImages();
    virtual ~cFaderImages() = default;

    const QImage mGEQOverviewFader;
    const QImage mGEQFCS960Fader21x33;
    const QImage mGEQFCS960Fader7x12;
    const QImage mGEQdbx2231Fader21x40;
    const QImage mGEQdbx2231Fader14x27;
    const QImage mGEQdbx2231Fader9x16;
    const QImage mGEQDN360Fader21x40;
    const QImage mGEQDN360Fader14x27;
    const QImage mGEQDN360Fader9x16;
    const QImage mGEQMinorityReportFader21x30;
    const QImage mGEQMinorityReportFader14x20;
    const QImage mGEQMinorityReportFader9x16;
    const QImage mGEQBadScienceFader21x40;
    const QImage mGEQBadScienceFader14x27;
    const QImage mGEQBadScienceFader9x16;
};
