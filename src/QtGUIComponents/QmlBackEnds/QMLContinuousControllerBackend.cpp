#include "QtGUIComponents/QmlBackEnds/QMLContinuousControllerBackend.h"

#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "TVNet/Core/NetObject.h"

namespace
{
constexpr UWORD ZERO = 0x8000;
constexpr UWORD VALUE_PARAMETER = 0x1000;
constexpr UWORD RANGE_PARAMETER = 0x1002;
} // namespace

cQMLContinuousControllerBackend::cQMLContinuousControllerBackend(const char* name, const cControlData& controlData,
                                                                 UWORD minimum, UWORD maximum, bool levelType)
    : cQMLUserControl(controlData, nullptr),
      mDriver(new cQtSignalSlotContinuousControllerDriver(this, name, minimum, maximum, levelType, 50))
{
    connect(mDriver, qOverload<float>(&cQtSignalSlotContinuousControllerDriver::ValueChanged), this,
            &cQMLContinuousControllerBackend::ValueChanged);
    connect(mDriver, &cQtSignalSlotContinuousControllerDriver::ValuePropertyChanged, this,
            &cQMLContinuousControllerBackend::ValuePropertyChanged);
    connect(mDriver, &cQtSignalSlotContinuousControllerDriver::rangeChanged, this,
            &cQMLContinuousControllerBackend::rangeChanged);
}

cQMLContinuousControllerBackend::~cQMLContinuousControllerBackend()
{
    DestroyDriver();
}

void cQMLContinuousControllerBackend::DestroyDriver()
{
    delete mDriver;
    mDriver = nullptr;
}

double cQMLContinuousControllerBackend::Value() const
{
    return mDriver ? mDriver->GetValue() : 0.0;
}

int cQMLContinuousControllerBackend::NetworkValue() const
{
    return mDriver ? mDriver->GetNetworkValue() : 0;
}

double cQMLContinuousControllerBackend::zeroValue() const
{
    return mDriver ? mDriver->GetFloatForUWORD(ZERO) : 0.0;
}

UWORD cQMLContinuousControllerBackend::GetRange() const
{
    return mDriver ? mDriver->GetRange() : 0;
}

void cQMLContinuousControllerBackend::SetValue(double fraction)
{
    if (mDriver)
    {
        mDriver->SetValue(float(fraction));
    }
}

void cQMLContinuousControllerBackend::SetNetworkValue(int value)
{
    if (mDriver)
    {
        mDriver->SetNetworkValue(value);
    }
}

void cQMLContinuousControllerBackend::setRange(UWORD minimum, UWORD maximum, bool levelType)
{
    if (mDriver)
    {
        mDriver->setRange(minimum, maximum, levelType);
    }
}

void cQMLContinuousControllerBackend::Link(const char* name, UWORD parameter, UBYTE remove, bool bidirect)
{
    if (mDriver)
    {
        mDriver->Link(name, parameter, remove, bidirect);
    }
}

void cQMLContinuousControllerBackend::ReverseLink(const char* name, UWORD parameter, UBYTE remove, bool bidirect)
{
    if (mDriver)
    {
        mDriver->ReverseLink(name, parameter, remove, bidirect);
    }
}

void cQMLContinuousControllerBackend::LinkRange(const char* name, UWORD parameter, UBYTE remove)
{
    if (mDriver)
    {
        mDriver->LinkRange(name, parameter, remove);
    }
}

void cQMLContinuousControllerBackend::ReverseLinkRange(const char* name, UWORD parameter, UBYTE remove)
{
    if (mDriver)
    {
        mDriver->ReverseLinkRange(name, parameter, remove);
    }
}

void cQMLContinuousControllerBackend::requestToggleExternalControl()
{
    if (mDriver && mDriver->GetAudioObject())
    {
        RequestToggleExternalControl(mDriver->GetAudioObject()->GetName(), VALUE_PARAMETER, RANGE_PARAMETER,
                                     cExternalControllerManagerInterface::CONTROL_ABSOLUTE);
    }
}

void cQMLContinuousControllerBackend::requstDisplayAsConnectedToExternalControl()
{
    if (!MayTakeExternalControl())
    {
        ShowConnected(true);
    }
}

void cQMLContinuousControllerBackend::requstDisplayAsDisconnectedFromExternalControl()
{
    if (!MayTakeExternalControl())
    {
        ShowConnected(false);
    }
}
