#include "QtGUIComponents/Widgets/PeakLEDWrapper.h"

#include "QtGUIComponents/Widgets/LEDWidgetBase.h"
#include "QtGUIComponents/Widgets/PeakLEDMeterDriver.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/MeterNet.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

namespace
{
// A side stays lit for a few values after a short peak: 1.5 dB per value.
constexpr SWORD PEAK_DECAY_STEP = -384;
} // namespace

QString cPeakLEDWrapper::ObjectName(const cPeakLEDMeterDriver* Driver)
{
    return Driver != nullptr && Driver->GetAudioObject() != nullptr
               ? QString::fromLatin1(Driver->GetAudioObject()->GetName())
               : QString();
}

cPeakLEDWrapper::cPeakLEDWrapper(cLEDWidgetBase* Widget, const char* LeftName, const char* RightName)
    : QObject(Widget), mWidget(Widget)
{
    Widget->setObjectName(QStringLiteral("LEDWidgetBase:") + QString::fromLatin1(LeftName));
    setObjectName(QStringLiteral("cPeakLEDWrapper:") + QString::fromLatin1(LeftName));
    {
        cSyscallLocker lock;
        mLeft = new cPeakLEDMeterDriver(this, true, LeftName, cMeterNet::INSTANT_ATTACK, PEAK_DECAY_STEP, false, 0);
        if (RightName != nullptr)
        {
            mRight =
                new cPeakLEDMeterDriver(this, false, RightName, cMeterNet::INSTANT_ATTACK, PEAK_DECAY_STEP, false, 0);
        }
    }
    mStereo.store(mRight != nullptr);
    connect(Widget, &cLEDWidgetBase::AboutToBeDeleted, this, &cPeakLEDWrapper::LEDWidgetAboutToBeDeleted,
            Qt::DirectConnection);
}

cPeakLEDWrapper::~cPeakLEDWrapper()
{
    DeleteDrivers();
}

void cPeakLEDWrapper::DeleteDrivers()
{
    if (mLeft == nullptr && mRight == nullptr)
    {
        return;
    }
    cSyscallLocker lock;
    delete mLeft;
    delete mRight;
    mLeft = nullptr;
    mRight = nullptr;
}

void cPeakLEDWrapper::LEDWidgetAboutToBeDeleted()
{
    DeleteDrivers();
}

void cPeakLEDWrapper::NewMeterValueLog(GAIN Value, bool Left)
{
    const GAIN threshold = mThreshold.load();
    if (mStereo.load())
    {
        if (Left)
        {
            mLastLeft = Value;
        }
        else
        {
            mWidget->SetLED(mLastLeft > threshold || Value > threshold ? 1 : 0);
        }
    }
    else if (Left)
    {
        mLastLeft = Value;
        mWidget->SetLED(Value > threshold ? 1 : 0);
    }
}

void cPeakLEDWrapper::SetStereo(bool Stereo)
{
    if (Stereo && mRight == nullptr)
    {
        TRACE_ERROR("Cant set stereo as no Right Hand Side for \"%s\"", qPrintable(objectName()));
        return;
    }
    mStereo.store(Stereo);
    ResetMeterBallistics();
}

void cPeakLEDWrapper::ResetMeterBallistics()
{
    if (mLeft != nullptr)
    {
        mLeft->ResetMeterBallistics();
    }
    if (mRight != nullptr)
    {
        mRight->ResetMeterBallistics();
    }
}

void cPeakLEDWrapper::LinkSide(cPeakLEDMeterDriver* Driver, sMeterSourceLink& Link, const char* SourceName,
                               UWORD SourceParameter, UBYTE Remove, bool NoBallistics)
{
    if (Remove == 0 && Link.mLinked)
    {
        const sMeterSourceLink old = Link;
        LinkSide(Driver, Link, old.mName.constData(), old.mParameter, 255, old.mNoBallistics);
    }
    QueueLinkCommand(SourceName, SourceParameter, Driver->GetAudioObject()->GetName(),
                     NoBallistics ? M_METER_VALUE_NO_BALLISTICS : M_METER_VALUE_LOG, Remove != 0, false, false);
    if (Remove != 0)
    {
        Link.Forget();
        Driver->ResetMeterBallistics();
    }
    else
    {
        Link.Remember(SourceName, SourceParameter, NoBallistics);
    }
}

void cPeakLEDWrapper::UnlinkSide(cPeakLEDMeterDriver* Driver, sMeterSourceLink& Link)
{
    if (Link.mLinked)
    {
        const sMeterSourceLink old = Link;
        LinkSide(Driver, Link, old.mName.constData(), old.mParameter, 255, old.mNoBallistics);
    }
}

void cPeakLEDWrapper::LinkLeftHandSide(const char* SourceName, UWORD SourceParameter, UBYTE Remove, bool NoBallistics)
{
    if (mLeft != nullptr)
    {
        LinkSide(mLeft, mLeftLink, SourceName, SourceParameter, Remove, NoBallistics);
    }
}

void cPeakLEDWrapper::UnlinkLeftHandSide()
{
    if (mLeft != nullptr)
    {
        UnlinkSide(mLeft, mLeftLink);
    }
}

QString cPeakLEDWrapper::GetLeftObjectName() const
{
    return ObjectName(mLeft);
}

void cPeakLEDWrapper::LinkRightHandSide(const char* SourceName, UWORD SourceParameter, UBYTE Remove, bool NoBallistics)
{
    if (mRight == nullptr)
    {
        TRACE_ERROR("No Right Hand Side for \"%s\"", qPrintable(objectName()));
        return;
    }
    LinkSide(mRight, mRightLink, SourceName, SourceParameter, Remove, NoBallistics);
}

void cPeakLEDWrapper::UnlinkRightHandSide()
{
    if (mRight != nullptr)
    {
        UnlinkSide(mRight, mRightLink);
    }
}

QString cPeakLEDWrapper::GetRightObjectName() const
{
    return ObjectName(mRight);
}

void cPeakLEDWrapper::SetAttackAndDecayStep(SWORD AttackStep, SWORD DecayStep)
{
    if (mLeft != nullptr)
    {
        mLeft->SetAttackAndDecayStep(AttackStep, DecayStep);
    }
    if (mRight != nullptr)
    {
        mRight->SetAttackAndDecayStep(AttackStep, DecayStep);
    }
}

void cPeakLEDWrapper::SetAttackStep(SWORD AttackStep)
{
    if (mLeft != nullptr)
    {
        mLeft->SetAttackStep(AttackStep);
    }
    if (mRight != nullptr)
    {
        mRight->SetAttackStep(AttackStep);
    }
}

void cPeakLEDWrapper::SetDecayStep(SWORD DecayStep)
{
    if (mLeft != nullptr)
    {
        mLeft->SetDecayStep(DecayStep);
    }
    if (mRight != nullptr)
    {
        mRight->SetDecayStep(DecayStep);
    }
}
