#pragma once

#include "QZTCommon/SceneStatusRecord.h"
#include "TVNet/Core/NetObject.h"

class cQSnakeDeviceManager;
class cPortBPlusManager;

// The base of the expander link drivers.
//
// Not finished: it registers, keeps its device manager and port manager, notes
// when it is initialised and keeps every preamp, bypass and sample-rate value
// it is given, tells a new subscriber of a device position's status that no
// device is there, and takes part in scenes with a status record of unlinked
// pairs, kept as recalled but not applied; the link protocol that would send
// the values to a connected device, the devices read from the settings, the
// local status and the stereo links come with the expander links.
class cQSnakeDriverBase : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 31;
    static constexpr UWORD FIRST_DEVICE_STATUS = PARAMETER_BASE + 0x15;
    static constexpr int NUMBER_OF_DEVICE_POSITIONS = 10;
    static constexpr int DEVICE_STATUS_LENGTH = 32;
    static constexpr int NUMBER_OF_PORTS = 128;
    static constexpr int NUMBER_OF_PAIRS = 64;
    static constexpr int NUMBER_OF_STEREO_LINKS = 20;
    static constexpr UBYTE QSNAKE_NET_OBJECT_VERSION1 = 1;

    // What the link keeps for one input port.
    struct sMicPre
    {
        UBYTE mData = 0;
        GAIN mGain = 0;
        bool mPad = false;
        bool mPhantomPower = false;
    };

    explicit cQSnakeDriverBase(const char* name);
    ~cQSnakeDriverBase() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void Initialised() { mInitialised = true; }
    bool IsInitialised() const { return mInitialised; }

    // Kept, not owned.
    void SetQSnakeDeviceManager(cQSnakeDeviceManager* deviceManager) { mDeviceManager = deviceManager; }
    void SetPortBPlusManager(cPortBPlusManager* portManager) { mPortManager = portManager; }
    cQSnakeDeviceManager* GetQSnakeDeviceManager() const { return mDeviceManager; }
    cPortBPlusManager* GetPortBPlusManager() const { return mPortManager; }

    // Ports of 128 and above are ignored.
    void SetMicPreData(UBYTE port, UBYTE code);
    void SetMicPreGain(UBYTE port, GAIN gain);
    void SetPad(UBYTE port, bool pad);
    void SetPhPwr(UBYTE port, bool on);
    // Pairs above 63 are ignored; rate is an eDigitalOutputSampleRate.
    void SetSRCBypass(UBYTE pair, bool bypass);
    void SetSampleRate(UBYTE pair, UBYTE rate);

    // False without a device manager or a device on the port.
    bool IsDeluxeMixPre(UBYTE port) const;
    // No link status arrives without a device, so no pair is linked.
    bool GetStereoLink(UBYTE) const { return false; }

    // A default record for a port out of range.
    sMicPre GetMicPre(UBYTE port) const;
    bool GetSRCBypass(UBYTE pair) const;
    UBYTE GetSampleRate(UBYTE pair) const;

private:
    static bool IsDeviceStatus(UWORD method);
    static bool IsPort(UBYTE port);
    static bool IsPair(UBYTE pair);

    cQSnakeDeviceManager* mDeviceManager = nullptr;
    cPortBPlusManager* mPortManager = nullptr;
    bool mInitialised = false;
    sMicPre mMicPres[NUMBER_OF_PORTS];
    bool mSRCBypass[NUMBER_OF_PAIRS] = {};
    UBYTE mSampleRate[NUMBER_OF_PAIRS] = {};
    cSceneStatusRecord mStatus;
};
