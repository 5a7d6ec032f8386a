#pragma once

// How much a graphic EQ bell raises or lowers the response at the centres of
// the bands one, two and three places away, by bell shape.
struct sGraphicEQBandErrorApproximationConsts
{
    static constexpr int TABLE_ENTRIES = 97;
    static constexpr int DISTANCES = 3;

    sGraphicEQBandErrorApproximationConsts();

    float mConstQ[7];
    // Entry i is the effect of a bell of i/8 dB.
    float mNonConstQ[DISTANCES][TABLE_ENTRIES];
    float mHybridLinear[DISTANCES];
    float mHybridCubic[DISTANCES];
};

extern const sGraphicEQBandErrorApproximationConsts* gGraphicEQBandErrorApproximationConsts;

// Builds both graphic EQ constant structures once; later calls do nothing.
void CreateGraphicEQConstants();
