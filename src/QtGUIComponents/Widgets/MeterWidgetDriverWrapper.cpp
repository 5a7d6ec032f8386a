#include "QtGUIComponents/Widgets/MeterWidgetDriverWrapper.h"

#include "QtGUIComponents/Widgets/MeterWidgetBase.h"
#include "QtGUIComponents/Widgets/MeterWidgetDisplayDriver.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/MeterNet.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

cMeterWidgetDriverWrapper::cMeterWidgetDriverWrapper(cMeterWidgetBase* Widget, const char* Name, SWORD AttackStep,
                                                     SWORD DecayStep, bool PeakHold, UBYTE HoldCount)
    : QObject(Widget), mWidget(Widget)
{
    Widget->setObjectName(QStringLiteral("MeterWidgetBase:") + QString::fromLatin1(Name));
    setObjectName(QStringLiteral("cMeterWidgetDriverWrapper:") + QString::fromLatin1(Name));
    {
        cSyscallLocker lock;
        mDriver = new cMeterWidgetDisplayDriver(Widget, Name, AttackStep, DecayStep, PeakHold, HoldCount);
    }
    connect(Widget, &cMeterWidgetBase::AboutToBeDeleted, this, &cMeterWidgetDriverWrapper::MeterWidgetAboutToBeDeleted,
            Qt::DirectConnection);
}

cMeterWidgetDriverWrapper::~cMeterWidgetDriverWrapper()
{
    DeleteDriver();
}

void cMeterWidgetDriverWrapper::DeleteDriver()
{
    if (mDriver == nullptr)
    {
        return;
    }
    cSyscallLocker lock;
    delete mDriver;
    mDriver = nullptr;
}

void cMeterWidgetDriverWrapper::MeterWidgetAboutToBeDeleted()
{
    DeleteDriver();
}

void cMeterWidgetDriverWrapper::Link(const char* SourceName, UWORD SourceParameter, UBYTE Remove)
{
    if (mDriver == nullptr)
    {
        return;
    }
    if (!mWidget->IsSetUp())
    {
        TRACE_ERROR("Don't attempt to Link() before Setup()");
        return;
    }
    if (Remove == 0 && mLink.mLinked)
    {
        const sMeterSourceLink old = mLink;
        Link(old.mName.constData(), old.mParameter, 255);
    }
    const bool noBallistics = mWidget->UseDisplayValueNoBallistics();
    QueueLinkCommand(SourceName, SourceParameter, GetObjectName(),
                     noBallistics ? M_METER_VALUE_NO_BALLISTICS : M_METER_VALUE_LOG, Remove != 0, false, false);
    if (Remove != 0)
    {
        mLink.Forget();
        mDriver->ResetMeterBallistics();
    }
    else
    {
        mLink.Remember(SourceName, SourceParameter, noBallistics);
    }
    mWidget->SetConnected(Remove == 0);
}

void cMeterWidgetDriverWrapper::Unlink()
{
    if (mLink.mLinked)
    {
        const sMeterSourceLink old = mLink;
        Link(old.mName.constData(), old.mParameter, 255);
    }
}

const char* cMeterWidgetDriverWrapper::GetObjectName() const
{
    return mDriver != nullptr && mDriver->GetAudioObject() != nullptr ? mDriver->GetAudioObject()->GetName() : "";
}

void cMeterWidgetDriverWrapper::SetAttackAndDecayStep(SWORD AttackStep, SWORD DecayStep)
{
    if (mDriver != nullptr)
    {
        mDriver->SetAttackAndDecayStep(AttackStep, DecayStep);
    }
}

void cMeterWidgetDriverWrapper::SetAttackStep(SWORD AttackStep)
{
    if (mDriver != nullptr)
    {
        mDriver->SetAttackStep(AttackStep);
    }
}

void cMeterWidgetDriverWrapper::SetDecayStep(SWORD DecayStep)
{
    if (mDriver != nullptr)
    {
        mDriver->SetDecayStep(DecayStep);
    }
}

void cMeterWidgetDriverWrapper::ResetMeterBallistics()
{
    if (mDriver != nullptr)
    {
        mDriver->ResetMeterBallistics();
    }
}

SWORD cMeterWidgetDriverWrapper::GetAttackStep() const
{
    return mDriver != nullptr ? mDriver->GetAttackStep() : 0;
}

SWORD cMeterWidgetDriverWrapper::GetDecayStep() const
{
    return mDriver != nullptr ? mDriver->GetDecayStep() : 0;
}
