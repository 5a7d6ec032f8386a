#pragma once

#include <vector>

// A fixed-capacity history: each push past the capacity drops the oldest
// value. Index 0 of At() is the oldest value kept.
template <class T> class circular_buffer
{
public:
    explicit circular_buffer(unsigned Capacity) : mValues(Capacity), mCapacity(Capacity), mOldest(Capacity > 1 ? 1 : 0)
    {
    }

    void push_back(T Value)
    {
        if (mCapacity == 0)
        {
            return;
        }
        mNewest = (mNewest + 1) % mCapacity;
        mValues[mNewest] = Value;
        if (mCount == mCapacity)
        {
            mOldest = (mOldest + 1) % mCapacity;
        }
        else
        {
            ++mCount;
        }
    }

    unsigned capacity() const { return mCapacity; }
    unsigned size() const { return mCount; }
    bool full() const { return mCount == mCapacity; }
    // Index must be below size().
    T At(unsigned Index) const { return mValues[(mOldest + Index) % mCapacity]; }
    T Newest() const { return mValues[mNewest]; }

private:
    std::vector<T> mValues;
    unsigned mCapacity;
    unsigned mOldest;
    unsigned mNewest = 0;
    unsigned mCount = 0;
};
