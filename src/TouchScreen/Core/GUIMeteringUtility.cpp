#include "TouchScreen/Core/GUIMeteringUtility.h"

#include "QZTCommon/MeteringUtility.h"
#include "QZTCommon/QZTDefines.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterDriverWrapper.h"
#include "TVNet/Core/Trace.h"

#include <QCoreApplication>

void cGUIMeteringUtility::LinkToMeteringRepeater(cStereoReadyMeterDriverWrapper* Driver, const sMeterPoint& Point)
{
    if (Driver == nullptr)
    {
        return;
    }
    UWORD right = 0;
    if (Driver->IsStereo() && sMeterPoint::HasRHSMeterPoint(Point.mMeterType))
    {
        right = cMeteringUtility::GetParamPoint(Point.GetRHSMeterPoint());
    }
    Driver->Link(METERING_REPEATER, cMeteringUtility::GetParamPoint(Point), right, 0, false);
}

QString cGUIMeteringUtility::GetMeterSourceDescription(eMeterType MeterType)
{
    for (const sMeterSourcePointDescription& point : SOURCE_POINT_DESCRIPTIONS)
    {
        if (point.mMeterType == MeterType)
        {
            return QCoreApplication::translate(METERING_SOURCE_POINTS_CONTEXT, point.mDescription);
        }
    }
    TRACE_ERROR("Invalid Meter Type: %d", int(MeterType));
    return QString();
}
