#include "TouchScreen/Core/GUIMeteringUtility.h"

#include "QZTCommon/QZTDefines.h"

#include <QCoreApplication>

QString cGUIMeteringUtility::GetMeterSourceDescription(eMeterType MeterType)
{
    for (const sMeterSourcePointDescription& point : SOURCE_POINT_DESCRIPTIONS)
    {
        if (point.mMeterType == MeterType)
        {
            return QCoreApplication::translate(METERING_SOURCE_POINTS_CONTEXT, point.mDescription);
        }
    }
    return QString();
}
