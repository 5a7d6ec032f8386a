#pragma once

#include "QZTCommon/ValueUnitStrings.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QObject>
#include <QString>

// How a parameter word is shown: what it means (gain, time, frequency, ...),
// how many decimal places to print and whether the unit follows the number
// without a space. QML declares formats as TVCCFormat items; code keeps static
// ones built once with a fixed type.
class cTVCCFormat : public QObject
{
    Q_OBJECT
    Q_PROPERTY(eTVCCType tvCCType READ GetType WRITE SetType)
    Q_PROPERTY(eTVCCTypeDecimalPlaces decimalPlaces READ GetDecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(bool compressUnits READ GetCompressUnits WRITE SetCompressUnits)

public:
    enum eTVCCType
    {
        NO_UNITS = 0,
        GAIN_OFFSET_DB = 1,
        PADDED_GAIN_OFFSET_DB = 2,
        GAIN_OFFSET_DB_FORCE_ZERO = 3,
        GAIN_OFFSET_DB_NO_UNITS = 4,
        GAIN_OFFSET_DB_SUB_40 = 5,
        TIME_SEC = 6,
        TIME_SEC_INVERTED = 7,
        TIME_SEC_DOUBLED = 8,
        FREQ_HZ = 9,
        FREQ_HZ_COMPACT = 10,
        DELAY_TIME_SAMPLES = 11,
        TEMP_C = 12,
        TEMP_F = 13,
        DOUBLED_VALUE = 14,
        DONT_INTERPRET = 15,
        TIME_8_DOT_8_SECONDS = 16,
        RAW_DIVIDED_10 = 17,
        RAW_DIVIDED_100 = 18,
        RAW_DIVIDED_1000 = 19,
        RAW_DIVIDED_10000 = 20,
        RAW_PLUS_1 = 21,
        RAW_OFFSET = 22,
        RAW_OFFSET_DIVIDED_10 = 23,
        RAW_OFFSET_DIVIDED_100 = 24,
        RAW_HEX = 25,
        RAW_HEX_SHIFTED_1 = 26,
        DERIVED_TYPE = 27,
        PERCENTAGE = 28
    };
    Q_ENUM(eTVCCType)

    enum eTVCCTypeDecimalPlaces
    {
        NO_DECIMAL_PLACES = 0,
        ONE_DECIMAL_PLACE = 1,
        TWO_DECIMAL_PLACES = 2,
        THREE_DECIMAL_PLACES = 3,
        FOUR_DECIMAL_PLACES = 4
    };
    Q_ENUM(eTVCCTypeDecimalPlaces)

    explicit cTVCCFormat(QObject* parent = nullptr);
    cTVCCFormat(eTVCCType Type, eTVCCTypeDecimalPlaces DecimalPlaces, bool CompressUnits = false,
                QObject* parent = nullptr);

    // The interpreter everything else rests on. Pure: any thread.
    static cValueUnitStrings InterpretValue(UWORD Value, double Exponent, eTVCCType Type,
                                            eTVCCTypeDecimalPlaces DecimalPlaces, bool CompressUnits);

    // Derived formats replace this with interpretations of their own.
    virtual cValueUnitStrings InterpretValue(UWORD Value, double Exponent) const;

    eTVCCType GetType() const { return mType; }
    void SetType(eTVCCType Type) { mType = Type; }
    eTVCCTypeDecimalPlaces GetDecimalPlaces() const { return mDecimalPlaces; }
    void SetDecimalPlaces(eTVCCTypeDecimalPlaces DecimalPlaces) { mDecimalPlaces = DecimalPlaces; }
    bool GetCompressUnits() const { return mCompressUnits; }
    void SetCompressUnits(bool CompressUnits) { mCompressUnits = CompressUnits; }

public slots:
    virtual QString interpretValue(UWORD Value, double Exponent, cTVCCFormat::eTVCCType Type) const;
    virtual QString interpretUnits(UWORD Value, double Exponent, cTVCCFormat::eTVCCType Type) const;
    virtual QString interpretValue(UWORD Value, double Exponent) const;
    virtual QString interpretUnits(UWORD Value, double Exponent) const;
    QString interpretValue(UWORD Value) const { return interpretValue(Value, 1.0); }
    QString interpretUnits(UWORD Value) const { return interpretUnits(Value, 1.0); }

private:
    eTVCCType mType = NO_UNITS;
    eTVCCTypeDecimalPlaces mDecimalPlaces = NO_DECIMAL_PLACES;
    bool mCompressUnits = false;
};
