#include "QtGUIComponents/Widgets/ScaleUtility.h"

#include <cmath>

int cScaleUtility::GetHeightFromGain(int Gain, float PixelsPerUnit, int Offset)
{
    return int(std::floor(float(Gain - Offset) * PixelsPerUnit));
}

int cScaleUtility::GetHeightFromGain(int Gain, int Min, int Max, int Height)
{
    if (Max == Min)
    {
        return 0;
    }
    return int(std::round(float(Gain - Min) * (float(Height) / float(Max - Min))));
}

float cScaleUtility::GetFloatHeightFromGain(int Gain, float PixelsPerUnit, int Offset)
{
    return float(Gain - Offset) * PixelsPerUnit;
}

int cScaleUtility::ScaleLevel(int Level, float PixelsPerUnit, int Offset)
{
    return int(std::floor(float(Level - Offset) * PixelsPerUnit));
}

int cScaleUtility::ScaleHeight(float Value, float Divisor, int Base)
{
    return int(float(Base) + std::ceil(Value / Divisor));
}

float cScaleUtility::ScaleLevelFloat(int Level, float PixelsPerUnit, int Min, int Max, float MaxHeight)
{
    if (Level > Max)
    {
        return float(int(MaxHeight));
    }
    if (Level < Min)
    {
        return 0.0f;
    }
    return float(Level - Min) * PixelsPerUnit;
}
