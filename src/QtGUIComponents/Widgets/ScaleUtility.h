#pragma once

// Maps gains and levels to pixel heights for meters, scales and graphs, all
// in single precision.
class cScaleUtility
{
public:
    static int GetHeightFromGain(int Gain, float PixelsPerUnit, int Offset);
    // The one meter and graphic EQ scales use: halves round away from zero.
    static int GetHeightFromGain(int Gain, int Min, int Max, int Height);
    static float GetFloatHeightFromGain(int Gain, float PixelsPerUnit, int Offset);
    static int ScaleLevel(int Level, float PixelsPerUnit, int Offset);
    static int ScaleHeight(float Value, float Divisor, int Base);
    static float ScaleLevelFloat(int Level, float PixelsPerUnit, int Min, int Max, float MaxHeight);
};
