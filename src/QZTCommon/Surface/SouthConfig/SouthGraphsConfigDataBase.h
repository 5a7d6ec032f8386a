#pragma once

#include "QZTCommon/Surface/SouthConfig/SouthConfigDataBase.h"

// The graph views' one setting: whether the values show when a channel is selected.
class cSouthGraphsConfigDataBase : public cSouthConfigDataBase
{
public:
    static constexpr UWORD MESSAGE_LENGTH = 1;

    explicit cSouthGraphsConfigDataBase(eSouthViewType type) : cSouthConfigDataBase(type) {}
    cSouthGraphsConfigDataBase(eSouthViewType type, const cTVNetMessage& message, int& index);
    cSouthGraphsConfigDataBase(eSouthViewType type, QStringList& fields);

    UWORD CalculateConfigMessageLength() const override { return MESSAGE_LENGTH; }
    void FillMessageWithConfig(cTVNetMessage& message, int& index) const override;
    void Serialise(QTextStream& stream) const override;

    bool GetShowValuesOnChannelSelect() const { return mShowValuesOnChannelSelect; }
    void SetShowValuesOnChannelSelect(bool show) { mShowValuesOnChannelSelect = show; }

private:
    bool mShowValuesOnChannelSelect = false;
};
