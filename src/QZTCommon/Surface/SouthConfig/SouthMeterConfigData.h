#pragma once

#include "QZTCommon/Surface/SouthConfig/SouthConfigDataBase.h"

// The meter banks a meters view can show.
enum eSouthMeterBank : int
{
    SOUTH_METER_BANK_INPUTS = 0,
    SOUTH_METER_BANK_FX = 1,
    SOUTH_METER_BANK_MIXES = 2,
    SOUTH_METER_BANK_USER_1 = 3,
    SOUTH_METER_BANK_USER_2 = 4,
    SOUTH_METER_BANK_USER_3 = 5,
    SOUTH_METER_BANK_USER_4 = 6,
    SOUTH_METER_BANK_AMM = 7
};

// The meters view: one bank, and the metering points of its input and mix meters.
class cSouthMeterConfigData : public cSouthConfigDataBase
{
public:
    static constexpr UWORD MESSAGE_LENGTH = 3;
    static constexpr int DEFAULT_INPUT_METER_POINT = 5;
    static constexpr int DEFAULT_MIX_METER_POINT = 15;
    static constexpr int HIGHEST_METER_POINT = 62;

    cSouthMeterConfigData() : cSouthConfigDataBase(SOUTH_METERS) {}
    explicit cSouthMeterConfigData(eSouthMeterBank bank) : cSouthConfigDataBase(SOUTH_METERS), mBank(bank) {}
    // A bank or meter point out of range in a message reads as 0.
    cSouthMeterConfigData(const cTVNetMessage& message, int& index);
    explicit cSouthMeterConfigData(QStringList& fields);

    cSouthConfigDataBase* Clone() const override { return new cSouthMeterConfigData(*this); }
    UWORD CalculateConfigMessageLength() const override { return MESSAGE_LENGTH; }
    void FillMessageWithConfig(cTVNetMessage& message, int& index) const override;
    void Serialise(QTextStream& stream) const override;

    // FX and mix banks show no inputs.
    bool ContainsInputs() const { return mBank != SOUTH_METER_BANK_FX && mBank != SOUTH_METER_BANK_MIXES; }

    eSouthMeterBank GetBank() const { return mBank; }
    int GetInputMeterPoint() const { return mInputMeterPoint; }
    int GetMixMeterPoint() const { return mMixMeterPoint; }
    void SetBank(eSouthMeterBank bank) { mBank = bank; }
    void SetInputMeterPoint(int point) { mInputMeterPoint = point; }
    void SetMixMeterPoint(int point) { mMixMeterPoint = point; }

private:
    eSouthMeterBank mBank = SOUTH_METER_BANK_INPUTS;
    int mInputMeterPoint = DEFAULT_INPUT_METER_POINT;
    int mMixMeterPoint = DEFAULT_MIX_METER_POINT;
};
