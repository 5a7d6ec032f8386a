#include "QZTCommon/Surface/SouthConfig/SouthConfigDataBase.h"

#include "QZTCommon/Surface/SouthConfig/BigClockConfigData.h"
#include "QZTCommon/Surface/SouthConfig/GeneralInfoConfigData.h"
#include "QZTCommon/Surface/SouthConfig/PEQWithRTAConfigData.h"
#include "QZTCommon/Surface/SouthConfig/RTAConfigData.h"
#include "QZTCommon/Surface/SouthConfig/SeparateGraphsConfigData.h"
#include "QZTCommon/Surface/SouthConfig/SouthMeterConfigData.h"
#include "QZTCommon/Surface/SouthConfig/UnifiedGraphsConfigData.h"
#include "QZTCommon/Surface/SouthConfig/ValuesOnlyConfigData.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <QTextStream>
#include <memory>

namespace
{
bool IsViewType(int type)
{
    return type >= 0 && type < cSouthConfigDataBase::NUMBER_OF_SOUTH_VIEW_TYPES;
}

// The number of text fields after the type that the view reads; the general
// information view's count is in its second field.
int TextFieldsNeeded(cSouthConfigDataBase::eSouthViewType type, const QStringList& fields)
{
    static const int FIXED[cSouthConfigDataBase::NUMBER_OF_SOUTH_VIEW_TYPES] = {1, 1, 0, 3, 2, 2, 0, 0};
    if (type == cSouthConfigDataBase::SOUTH_GENERAL_INFO && fields.size() >= FIXED[type])
    {
        return FIXED[type] + fields[1].toInt();
    }
    return FIXED[type];
}

// Whether the message holds the whole of a view's own bytes from the index on.
bool MessageHoldsView(const cTVNetMessage& message, int index, cSouthConfigDataBase::eSouthViewType type)
{
    int needed = 0;
    if (type == cSouthConfigDataBase::SOUTH_GENERAL_INFO)
    {
        needed = cGeneralInfoConfigData::HEADER_LENGTH;
        if (index + needed <= message.GetLength())
        {
            needed += 2 * message.GetDataBufferUWORD(index + 1);
        }
    }
    else
    {
        const std::unique_ptr<cSouthConfigDataBase> defaults(cSouthConfigDataBase::FactoryCreateConfigData(type));
        needed = defaults->CalculateConfigMessageLength();
    }
    return index + needed <= message.GetLength();
}
} // namespace

void cSouthConfigDataBase::FillMessage(cTVNetMessage& message, int& index) const
{
    message.SetDataBufferUBYTE(UBYTE(mViewType), index);
    ++index;
    FillMessageWithConfig(message, index);
}

int cSouthConfigDataBase::TakeField(QStringList& fields)
{
    return fields.isEmpty() ? 0 : fields.takeFirst().toInt();
}

cSouthConfigDataBase* cSouthConfigDataBase::FactoryCreateConfigData(eSouthViewType type)
{
    switch (type)
    {
    case SOUTH_SEPARATE_GRAPHS:
        return new cSeparateGraphsConfigData();
    case SOUTH_UNIFIED_GRAPH:
        return new cUnifiedGraphsConfigData();
    case SOUTH_VALUES_ONLY:
        return new cValuesOnlyConfigData();
    case SOUTH_METERS:
        return new cSouthMeterConfigData();
    case SOUTH_GENERAL_INFO:
        return new cGeneralInfoConfigData();
    case SOUTH_RTA:
        return new cRTAConfigData();
    case SOUTH_PEQ_WITH_RTA:
        return new cPEQWithRTAConfigData();
    case SOUTH_BIG_CLOCK:
        return new cBigClockConfigData();
    default:
        TRACE_ERROR("Unhandled type %d", int(type));
        return nullptr;
    }
}

cSouthConfigDataBase* cSouthConfigDataBase::FactoryCreateConfigData(const cTVNetMessage& message, int& index,
                                                                    eSouthViewType type)
{
    if (!IsViewType(type))
    {
        TRACE_ERROR("Unhandled type %d", int(type));
        return nullptr;
    }
    if (!MessageHoldsView(message, index, type))
    {
        TRACE_ERROR("Message too short for view type %d at byte %d", int(type), index);
        return nullptr;
    }
    switch (type)
    {
    case SOUTH_SEPARATE_GRAPHS:
        return new cSeparateGraphsConfigData(message, index);
    case SOUTH_UNIFIED_GRAPH:
        return new cUnifiedGraphsConfigData(message, index);
    case SOUTH_METERS:
        return new cSouthMeterConfigData(message, index);
    case SOUTH_GENERAL_INFO:
        return new cGeneralInfoConfigData(message, index);
    case SOUTH_RTA:
        return new cRTAConfigData(message, index);
    default:
        return FactoryCreateConfigData(type);
    }
}

cSouthConfigDataBase* cSouthConfigDataBase::GetBaseConfigFromMessage(const cTVNetMessage& message, int& index)
{
    const eSouthViewType type = eSouthViewType(message.GetDataBufferUBYTE(index));
    ++index;
    return FactoryCreateConfigData(message, index, type);
}

cSouthConfigDataBase* cSouthConfigDataBase::DeserialiseConfig(QString text)
{
    QStringList fields = text.trimmed().split(',', Qt::SkipEmptyParts);
    if (fields.isEmpty())
    {
        TRACE_ERROR("Empty view configuration");
        return nullptr;
    }
    const int typeNumber = TakeField(fields);
    if (!IsViewType(typeNumber))
    {
        return nullptr;
    }
    const eSouthViewType type = eSouthViewType(typeNumber);
    if (fields.size() < TextFieldsNeeded(type, fields))
    {
        TRACE_ERROR("View configuration \"%s\" has too few fields", qPrintable(text.trimmed()));
        return nullptr;
    }
    switch (type)
    {
    case SOUTH_SEPARATE_GRAPHS:
        return new cSeparateGraphsConfigData(fields);
    case SOUTH_UNIFIED_GRAPH:
        return new cUnifiedGraphsConfigData(fields);
    case SOUTH_METERS:
        return new cSouthMeterConfigData(fields);
    case SOUTH_GENERAL_INFO:
        return new cGeneralInfoConfigData(fields);
    case SOUTH_RTA:
        return new cRTAConfigData(fields);
    default:
        return FactoryCreateConfigData(type);
    }
}

QTextStream& operator<<(QTextStream& stream, const cSouthConfigDataBase& config)
{
    stream << int(config.GetViewType()) << ',';
    config.Serialise(stream);
    return stream;
}
