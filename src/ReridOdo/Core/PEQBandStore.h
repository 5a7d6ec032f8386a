#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/ParametricEQBand.h"

// The stored band fields of a parametric filter, one array per field in the
// order the storage image holds them.
struct sPEQBandStore
{
    SWORD* mGain = nullptr;
    UWORD* mFrequency = nullptr;
    UWORD* mWidth = nullptr;
    ULONG* mType = nullptr;
    UBYTE* mQType = nullptr;
    UBYTE* mBypassed = nullptr;
    ULONG* mCoefficients = nullptr;

    template <typename T> static T* Allocate(cNonVolatileStorageManager& storage, int count)
    {
        return static_cast<T*>(storage.AllocateBBSRAM(sizeof(T) * count));
    }

    // words: the coefficient store's size, five per band unless a band has more sections.
    void Allocate(cNonVolatileStorageManager& storage, int bands, int words = 0)
    {
        mGain = Allocate<SWORD>(storage, bands);
        mFrequency = Allocate<UWORD>(storage, bands);
        mWidth = Allocate<UWORD>(storage, bands);
        mType = Allocate<ULONG>(storage, bands);
        mQType = Allocate<UBYTE>(storage, bands);
        mBypassed = Allocate<UBYTE>(storage, bands);
        mCoefficients = Allocate<ULONG>(storage, words ? words : bands * cParametricEQBand::COEFFICIENTS);
    }

    ULONG* Words(int band) const { return mCoefficients + band * cParametricEQBand::COEFFICIENTS; }
    eParametricEQType Type(int band) const { return eParametricEQType(mType[band]); }

    sPEQBandData Get(int band) const
    {
        sPEQBandData data;
        data.mGain = mGain[band];
        data.mFrequency = mFrequency[band];
        data.mWidth = mWidth[band];
        data.mType = Type(band);
        data.mQType = mQType[band];
        data.mBypassed = mBypassed[band] != 0;
        for (int i = 0; i < cParametricEQBand::COEFFICIENTS; ++i)
        {
            data.mCoefficients[i] = Words(band)[i];
        }
        return data;
    }
};
