#pragma once

#include "QZTCommon/Surface/SouthConfig/SouthConfigDataBase.h"

// The RTA view: which kind of RTA display, and which RTA.
class cRTAConfigData : public cSouthConfigDataBase
{
public:
    static constexpr UWORD MESSAGE_LENGTH = 2;
    static constexpr int DEFAULT_RTA_TYPE = 3;

    cRTAConfigData() : cSouthConfigDataBase(SOUTH_RTA) {}
    cRTAConfigData(const cTVNetMessage& message, int& index);
    explicit cRTAConfigData(QStringList& fields);

    cSouthConfigDataBase* Clone() const override { return new cRTAConfigData(*this); }
    UWORD CalculateConfigMessageLength() const override { return MESSAGE_LENGTH; }
    void FillMessageWithConfig(cTVNetMessage& message, int& index) const override;
    void Serialise(QTextStream& stream) const override;

    int GetRTAType() const { return mRTAType; }
    int GetRTANumber() const { return mRTANumber; }
    void SetRTAType(int type) { mRTAType = type & 0xFF; }
    void SetRTANumber(int number) { mRTANumber = number & 0xFF; }

private:
    int mRTAType = DEFAULT_RTA_TYPE;
    int mRTANumber = 0;
};
