#include "QtGUIComponents/Widgets/HistogramDriverQObject.h"

#include "QtGUIComponents/Widgets/MeterWidgetDisplayDriver.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/MeterNet.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/Syscall.h"

namespace
{
constexpr GAIN SILENCE = -32767;
} // namespace

cHistogramDriverQObject::cHistogramDriverQObject(QObject* parent, const char* Name, UWORD HistoryLength)
    : QObject(parent), mHistory(std::make_unique<circular_buffer<short>>(HistoryLength)), mHistoryLength(HistoryLength)
{
    qRegisterMetaType<GAIN>("GAIN");
    connect(this, &cHistogramDriverQObject::NewNetworkValue, this, &cHistogramDriverQObject::NetworkValueRecieved,
            Qt::QueuedConnection);
    cSyscallLocker lock;
    // Every value reaches the history as it came.
    mDriver = new cMeterWidgetDisplayDriver(this, Name, cMeterNet::INSTANT_ATTACK, cMeterNet::INSTANT_DECAY, false, 0);
}

cHistogramDriverQObject::~cHistogramDriverQObject()
{
    {
        cSyscallLocker lock;
        delete mDriver;
        mDriver = nullptr;
    }
    mHistory.reset();
}

const char* cHistogramDriverQObject::GetObjectName() const
{
    return mDriver->GetAudioObject() != nullptr ? mDriver->GetAudioObject()->GetName() : "";
}

void cHistogramDriverQObject::LinkMeteringParameter(const char* SourceName, UWORD SourceParameter, UBYTE Remove)
{
    QueueLinkCommand(SourceName, SourceParameter, GetObjectName(), M_METER_VALUE_LOG, Remove != 0, false, false);
}

void cHistogramDriverQObject::LinkBypassParameter(const char* SourceName, UWORD SourceParameter, UBYTE Remove)
{
    QueueLinkCommand(SourceName, SourceParameter, GetObjectName(), M_METER_DISPLAY_STATE_TOGGLE, Remove != 0, true,
                     false);
}

void cHistogramDriverQObject::Reset()
{
    for (UWORD i = 0; i < mHistoryLength; ++i)
    {
        mHistory->push_back(SILENCE);
    }
}

void cHistogramDriverQObject::SetName(const char* Name)
{
    setObjectName(QString::fromLatin1(Name));
}

void cHistogramDriverQObject::NewMeterValueLog(GAIN Value, GAIN)
{
    emit NewNetworkValue(Value);
}

void cHistogramDriverQObject::SetDisplayStateToggle(bool Toggle)
{
    if (mEnabled.exchange(Toggle) != Toggle)
    {
        emit EnabledChanged(Toggle);
    }
}

void cHistogramDriverQObject::NetworkValueRecieved(GAIN Value)
{
    mHistory->push_back(Value);
    emit CacheUpdated(Value);
}
