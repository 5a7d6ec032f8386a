#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QString>

// A discrete list of data values with their texts, shown on a control by a
// data representer. The provider owns the table, which must outlive its users.
struct sRepresentedData
{
    const UWORD* mValues;
    const QString* mTexts;
    // At least 1.
    int mCount;
};
