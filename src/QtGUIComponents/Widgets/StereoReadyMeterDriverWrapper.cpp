#include "QtGUIComponents/Widgets/StereoReadyMeterDriverWrapper.h"

#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/MeterWidgetDisplayDriver.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/MeterNet.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr SWORD DECAY_STEP = -384;
} // namespace

const char* cStereoReadyMeterDriverWrapper::ObjectName(const cMeterWidgetDisplayDriver* Driver)
{
    return Driver != nullptr && Driver->GetAudioObject() != nullptr ? Driver->GetAudioObject()->GetName() : "";
}

cStereoReadyMeterDriverWrapper::cStereoReadyMeterDriverWrapper(cStereoReadyMeterContainer* Container, const char* Name)
    : QObject(Container), mContainer(Container), mStereo(Container->IsStereo())
{
    const QByteArray leftName = QByteArray(Name) + "L-M Ch";
    const QByteArray rightName = QByteArray(Name) + "R Ch";
    {
        cSyscallLocker lock;
        mLeft = new cMeterWidgetDisplayDriver(Container->GetLeftMeter(), leftName.constData(),
                                              cMeterNet::INSTANT_ATTACK, DECAY_STEP, false, 0);
        mRight = new cMeterWidgetDisplayDriver(Container->GetRightMeter(), rightName.constData(),
                                               cMeterNet::INSTANT_ATTACK, DECAY_STEP, false, 0);
    }
    connect(Container, &cStereoReadyMeterContainer::AboutToBeDeleted, this,
            &cStereoReadyMeterDriverWrapper::MeterWidgetAboutToBeDeleted, Qt::DirectConnection);
}

cStereoReadyMeterDriverWrapper::~cStereoReadyMeterDriverWrapper()
{
    DeleteDrivers();
}

void cStereoReadyMeterDriverWrapper::DeleteDrivers()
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

void cStereoReadyMeterDriverWrapper::MeterWidgetAboutToBeDeleted()
{
    DeleteDrivers();
}

void cStereoReadyMeterDriverWrapper::Link(const char* Name, UWORD LeftParameter, UWORD RightParameter, UBYTE Remove,
                                          bool KeepLinks)
{
    if (Remove == 0)
    {
        UnlinkMeters();
    }
    mKeepLinks = KeepLinks;
    LinkLeft(Name, LeftParameter, Remove);
    if (RightParameter != 0)
    {
        LinkRight(Name, RightParameter, Remove);
    }
}

void cStereoReadyMeterDriverWrapper::LinkLeft(const char* Name, UWORD Parameter, UBYTE Remove)
{
    if (mLeft != nullptr)
    {
        LinkMeter(mContainer->GetLeftMeter(), mLeft, mLeftLink, Name, Parameter, Remove);
    }
}

void cStereoReadyMeterDriverWrapper::LinkRight(const char* Name, UWORD Parameter, UBYTE Remove)
{
    if (mRight != nullptr)
    {
        LinkMeter(mContainer->GetRightMeter(), mRight, mRightLink, Name, Parameter, Remove);
    }
}

void cStereoReadyMeterDriverWrapper::LinkMeter(cMeterWidget* Meter, cMeterWidgetDisplayDriver* Driver,
                                               sMeterSourceLink& Remembered, const char* Name, UWORD Parameter,
                                               UBYTE Remove)
{
    if (!Meter->IsSetUp())
    {
        TRACE_ERROR("Don't attempt to Link() before Setup()");
        return;
    }
    const bool noBallistics = Meter->UseDisplayValueNoBallistics();
    QueueLinkCommand(Name, Parameter, ObjectName(Driver),
                     noBallistics ? M_METER_VALUE_NO_BALLISTICS : M_METER_VALUE_LOG, Remove != 0, false, false);
    if (Remove != 0)
    {
        Remembered.Forget();
        Driver->ResetMeterBallistics();
    }
    else
    {
        Remembered.Remember(Name, Parameter, noBallistics);
    }
    Meter->SetConnected(Remove == 0);
}

void cStereoReadyMeterDriverWrapper::SetStereo(bool Stereo)
{
    if (Stereo == mStereo)
    {
        return;
    }
    mStereo = Stereo;
    if (!mKeepLinks)
    {
        UnlinkMeters();
    }
    mContainer->SetStereo(Stereo);
}

void cStereoReadyMeterDriverWrapper::UnlinkMeters()
{
    if (mLeftLink.mLinked)
    {
        const sMeterSourceLink old = mLeftLink;
        LinkLeft(old.mName.constData(), old.mParameter, 255);
    }
    if (mRightLink.mLinked)
    {
        const sMeterSourceLink old = mRightLink;
        LinkRight(old.mName.constData(), old.mParameter, 255);
    }
}

const char* cStereoReadyMeterDriverWrapper::GetLeftAudioObjectName() const
{
    return ObjectName(mLeft);
}

const char* cStereoReadyMeterDriverWrapper::GetRightAudioObjectName() const
{
    return ObjectName(mRight);
}
