#pragma once

#include "QZTCommon/Surface/SouthConfig/SouthConfigDataBase.h"

#include <QList>

// The general information view: how its panel is filled and which fields it shows.
class cGeneralInfoConfigData : public cSouthConfigDataBase
{
public:
    static constexpr int DEFAULT_FILL_OPTION = 1;
    // The fill option byte and the field count word come before the fields.
    static constexpr UWORD HEADER_LENGTH = 3;

    cGeneralInfoConfigData() : cSouthConfigDataBase(SOUTH_GENERAL_INFO) {}
    cGeneralInfoConfigData(const cTVNetMessage& message, int& index);
    explicit cGeneralInfoConfigData(QStringList& fields);

    cSouthConfigDataBase* Clone() const override { return new cGeneralInfoConfigData(*this); }
    UWORD CalculateConfigMessageLength() const override;
    void FillMessageWithConfig(cTVNetMessage& message, int& index) const override;
    void Serialise(QTextStream& stream) const override;

    int GetFillOption() const { return mFillOption; }
    const QList<int>& GetChosenFields() const { return mChosenFields; }
    void SetFillOption(int option) { mFillOption = option & 0xFF; }
    void SetChosenFields(const QList<int>& fields) { mChosenFields = fields; }

private:
    int mFillOption = DEFAULT_FILL_OPTION;
    QList<int> mChosenFields;
};
