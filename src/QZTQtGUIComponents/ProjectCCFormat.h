#pragma once

#include "QZTCommon/TVCCFormat.h"

#include <QString>

// The value formats only this application needs. The delay kinds read the word
// as samples at 96 kHz; the exponent the delay controls set is the speed of
// sound in metres per second.
struct sProjectCCFormat : public cTVCCFormat
{
    enum eProjectType : SLONG
    {
        OFFSET_DECIBELS = 0,
        DELAY_MILLISECONDS = 1,
        DELAY_FEET = 2,
        DELAY_METRES = 3,
        RELEASE_MILLISECONDS = 4,
        PEAK_HOLD_TIME = 5
    };

    sProjectCCFormat(eTVCCTypeDecimalPlaces DecimalPlaces, SLONG ProjectType);

    cValueUnitStrings InterpretValue(UWORD Value, double Exponent) const override;
    using cTVCCFormat::InterpretValue;

    SLONG GetProjectType() const { return mProjectType; }

private:
    QString UnitsText(const QString& Unit) const;
    cValueUnitStrings TruncatedStrings(double Value, eTVCCTypeDecimalPlaces DecimalPlaces, const QString& Unit) const;

    SLONG mProjectType;
};

extern const sProjectCCFormat PROJECT_FORMAT_OFFSET_DECIBELS;
extern const sProjectCCFormat PROJECT_FORMAT_DELAY_MILLISECONDS;
extern const sProjectCCFormat PROJECT_FORMAT_DELAY_FEET;
extern const sProjectCCFormat PROJECT_FORMAT_DELAY_METRES;
extern const sProjectCCFormat PROJECT_FORMAT_RELEASE_MILLISECONDS;
extern const sProjectCCFormat PROJECT_FORMAT_PEAK_HOLD_TIME;

// The units a delay screen offers; screens store the index of the chosen one.
struct sDelayUnit
{
    const char* mLabel;
    const cTVCCFormat* mFormat;
};
constexpr const char* DELAY_UNITS_CONTEXT = "Delay Units";
constexpr int NUMBER_OF_DELAY_UNITS = 4;
extern const sDelayUnit DELAY_UNITS[NUMBER_OF_DELAY_UNITS];
