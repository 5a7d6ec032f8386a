#include "Surface/Core/DiagnosticModeManager.h"

#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QMutexLocker>
#include <cstring>

namespace
{
// Every LED of a bar, whichever bar length the surface has.
constexpr UBYTE FULL_METER = 21;
constexpr UBYTE FULL_GR_METER = 6;
} // namespace

cDiagnosticModeManager::cDiagnosticModeManager(const char* name, const cSurfaceHardwareDiscovery& hardwareDiscovery)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    for (int bank = BANK_LEFT; bank <= BANK_RIGHT; ++bank)
    {
        mStripsPerBank[bank] = hardwareDiscovery.GetNumberOfStripsForBank(eBank(bank));
    }
    mTotalNumberOfStrips = hardwareDiscovery.GetTotalNumberOfStrips();
    std::memset(mTestImages, 0xFF, sizeof(mTestImages));
}

cDiagnosticModeManager::~cDiagnosticModeManager()
{
    Unregister();
}

void cDiagnosticModeManager::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_TEST_MODE_1:
    case P_TEST_MODE_2:
        // A test mode is never entered here; the request is only passed on.
        InformOtherObjects(message);
        break;
    case P_SWITCHES_WITHOUT_LED:
        TRACE_ERROR("Should not receive this message");
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDiagnosticModeManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P_TEST_MODE_1:
        SendModeParameter(connectionId, handle, method, DIAGNOSTIC_MODE_TEST_1);
        break;
    case P_TEST_MODE_2:
        SendModeParameter(connectionId, handle, method, DIAGNOSTIC_MODE_TEST_2);
        break;
    case P_SWITCHES_WITHOUT_LED:
        SendSwitchesWithoutLED(connectionId, handle, method);
        break;
    default:
        TRACE_ERROR("Method undefined at this level");
        break;
    }
}

void cDiagnosticModeManager::SendModeParameter(UWORD connectionId, UWORD handle, UWORD method,
                                               eDiagnosticMode activeMode)
{
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(GetMode() == activeMode ? 1 : 0, 0);
    SyscallSendMessage(mReplyMessage);
}

void cDiagnosticModeManager::SendSwitchesWithoutLED(UWORD connectionId, UWORD handle, UWORD method)
{
    QMutexLocker lock(&mRegistrationMutex);
    size_t length = sizeof(UWORD);
    for (const std::string& text : mSwitchesWithoutLEDToTest)
    {
        length += text.size() + 1;
    }
    if (length > 0xFFFF)
    {
        TRACE_ERROR("%zu switches without an LED do not fit a message", mSwitchesWithoutLEDToTest.size());
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, UWORD(length));
    mReplyMessage.SetDataBufferUWORD(UWORD(mSwitchesWithoutLEDToTest.size()), 0);
    int offset = sizeof(UWORD);
    for (const std::string& text : mSwitchesWithoutLEDToTest)
    {
        mReplyMessage.SetDataBufferString(text.c_str(), offset);
        offset += int(text.size()) + 1;
    }
    SyscallSendMessage(mReplyMessage);
}

void cDiagnosticModeManager::RegisterLED(UWORD led, UBYTE value, int rotary)
{
    if (!IsLED(led))
    {
        return;
    }
    QMutexLocker lock(&mRegistrationMutex);
    cSwitchLEDUSBDriver::SetLedValue(mTestImages[FIRST_TEST_IMAGE], led, value, true);
    if (rotary >= 0)
    {
        mRotaryLEDs.emplace(rotary, sRotaryLED{led, value});
        cSwitchLEDUSBDriver::SetLedValue(mTestImages[SECOND_TEST_IMAGE], led, value, true);
    }
}

void cDiagnosticModeManager::RegisterRGBLED(UWORD led, bool highNibble, int rotary)
{
    if (!IsLED(led))
    {
        return;
    }
    QMutexLocker lock(&mRegistrationMutex);
    mRGBLEDs.push_back({led, highNibble});
    cSwitchLEDUSBDriver::SetRGBLEDValue(mTestImages[FIRST_TEST_IMAGE], led, highNibble, RGB_LED_WHITE);
    if (rotary >= 0)
    {
        mRotaryRGBLEDs.emplace(rotary, sRGBLED{led, highNibble});
        cSwitchLEDUSBDriver::SetRGBLEDValue(mTestImages[SECOND_TEST_IMAGE], led, highNibble, RGB_LED_WHITE);
    }
}

void cDiagnosticModeManager::RegisterSwitchLED(UBYTE switchByte, UBYTE mask, UWORD led, UBYTE value)
{
    if (!IsSwitchByte(switchByte) || !IsLED(led))
    {
        return;
    }
    QMutexLocker lock(&mRegistrationMutex);
    mSwitchLEDs.push_back({switchByte, mask, led, value});
    for (UBYTE* image : mTestImages)
    {
        cSwitchLEDUSBDriver::SetLedValue(image, led, value, true);
    }
}

void cDiagnosticModeManager::RegisterSwitchRGBLED(UBYTE switchByte, UBYTE mask, UWORD led, bool highNibble)
{
    if (!IsSwitchByte(switchByte) || !IsLED(led))
    {
        return;
    }
    QMutexLocker lock(&mRegistrationMutex);
    mSwitchRGBLEDs.push_back({switchByte, mask, led, highNibble});
    cSwitchLEDUSBDriver::SetRGBLEDValue(mTestImages[SECOND_TEST_IMAGE], led, highNibble, RGB_LED_WHITE);
}

void cDiagnosticModeManager::RegisterSwitchNoLED(const std::string& text, UBYTE switchByte, UBYTE mask)
{
    QMutexLocker lock(&mRegistrationMutex);
    mSwitchesWithoutLED.push_back({text, switchByte, mask});
}

void cDiagnosticModeManager::RegisterMeterLEDs(UBYTE strip)
{
    if (!mSwitchLEDDriver)
    {
        return;
    }
    // The driver lights as much of the bar as the strip has: 9 LEDs on the
    // reduced surface's short strip meters, 21 otherwise.
    QMutexLocker lock(&mRegistrationMutex);
    mSwitchLEDDriver->SetMeterLEDs(strip, FULL_METER, 0, mTestImages[FIRST_TEST_IMAGE]);
}

void cDiagnosticModeManager::RegisterGRMeter(UBYTE strip)
{
    QMutexLocker lock(&mRegistrationMutex);
    mGRMeters.push_back(strip);
    if (mSwitchLEDDriver)
    {
        mSwitchLEDDriver->SetGRMeterLEDs(strip, FULL_GR_METER, mTestImages[FIRST_TEST_IMAGE]);
    }
}

void cDiagnosticModeManager::RegisterChannelPeakLEDs()
{
    if (!mSwitchLEDDriver)
    {
        return;
    }
    QMutexLocker lock(&mRegistrationMutex);
    for (UBYTE strip = 0; strip < mSwitchLEDDriver->GetNumberOfStrips(); ++strip)
    {
        mSwitchLEDDriver->SetChannelPeakLED(strip, true, mTestImages[FIRST_TEST_IMAGE]);
    }
}

UBYTE cDiagnosticModeManager::GetNumberOfStripsForBank(int bank) const
{
    return bank >= BANK_LEFT && bank <= BANK_RIGHT ? mStripsPerBank[bank] : 0;
}

std::array<UBYTE, cDiagnosticModeManager::LED_IMAGE_SIZE> cDiagnosticModeManager::GetTestImage(eTestImage image) const
{
    QMutexLocker lock(&mRegistrationMutex);
    std::array<UBYTE, LED_IMAGE_SIZE> copy;
    std::memcpy(copy.data(), mTestImages[image == SECOND_TEST_IMAGE ? 1 : 0], LED_IMAGE_SIZE);
    return copy;
}

std::vector<cDiagnosticModeManager::sSwitchLED> cDiagnosticModeManager::GetSwitchLEDs() const
{
    QMutexLocker lock(&mRegistrationMutex);
    return mSwitchLEDs;
}

std::vector<cDiagnosticModeManager::sSwitchRGBLED> cDiagnosticModeManager::GetSwitchRGBLEDs() const
{
    QMutexLocker lock(&mRegistrationMutex);
    return mSwitchRGBLEDs;
}

std::vector<cDiagnosticModeManager::sSwitchNoLED> cDiagnosticModeManager::GetSwitchesWithoutLED() const
{
    QMutexLocker lock(&mRegistrationMutex);
    return mSwitchesWithoutLED;
}

std::vector<cDiagnosticModeManager::sRGBLED> cDiagnosticModeManager::GetRGBLEDs() const
{
    QMutexLocker lock(&mRegistrationMutex);
    return mRGBLEDs;
}

std::map<int, cDiagnosticModeManager::sRotaryLED> cDiagnosticModeManager::GetRotaryLEDs() const
{
    QMutexLocker lock(&mRegistrationMutex);
    return mRotaryLEDs;
}

std::map<int, cDiagnosticModeManager::sRGBLED> cDiagnosticModeManager::GetRotaryRGBLEDs() const
{
    QMutexLocker lock(&mRegistrationMutex);
    return mRotaryRGBLEDs;
}
