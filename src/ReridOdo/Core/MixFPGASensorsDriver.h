#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

#include <QByteArray>

// The mix FPGA's on-chip sensors (temperature and supply voltages), read one
// after the other over the board's sensor bus. Only a rack with a device has one.
class cMixFPGASensorsDriver : public cUSBDriverBase
{
public:
    enum eSensorType : ULONG
    {
        SENSOR_VOLTAGE = 0,
        SENSOR_TEMPERATURE = 1
    };
    enum ePrintControl : UBYTE
    {
        PRINT_OFF = 0
    };

    struct sSensor
    {
        ULONG mRegister;
        eSensorType mType;
        char mName[64];
    };

    static constexpr UBYTE PRIORITY = 21;
    static constexpr UBYTE KICK_PERIOD = 250;
    static constexpr UBYTE NUMBER_OF_SENSORS = 9;
    static constexpr UBYTE KINTEX_DEVICE_CODE = 0x5F;
    static const sSensor SENSORS[NUMBER_OF_SENSORS];

    cMixFPGASensorsDriver(cUSBManager* usbManager, UBYTE deviceCode, UBYTE registerPage, UBYTE bus, const char* name,
                          ePrintControl printControl, bool extendedHeader, UBYTE extendedHeaderByte);
    ~cMixFPGASensorsDriver() override;

    bool SetSensorAddress();
    void AssertPowerDown();
    bool ReadSensorValue();

    bool USBSetup() override { return false; }
    void USBReturn() override;

    static float ConvertRawSensorValue(ULONG raw, eSensorType type);

    UBYTE GetSensorIndex() const { return mSensorIndex; }
    UBYTE GetPendingAnswerLength() const { return mPendingAnswerLength; }
    ULONG GetState() const { return mState; }
    const char* GetName() const { return mName.constData(); }

private:
    enum eCommand
    {
        COMMAND_SET_ADDRESS,
        COMMAND_POWER_DOWN,
        COMMAND_READ
    };

    bool WriteCommand(eCommand command);

    UBYTE mDeviceCode;
    UBYTE mRegisterPage;
    UBYTE mBus;
    QByteArray mName;
    ePrintControl mPrintControl;
    bool mExtendedHeader;
    UBYTE mExtendedHeaderByte;
    UBYTE mPendingAnswerLength = 0;
    UBYTE mSensorIndex = 0;
    UBYTE mSensorCount = NUMBER_OF_SENSORS;
    ULONG mState = 0;
};
