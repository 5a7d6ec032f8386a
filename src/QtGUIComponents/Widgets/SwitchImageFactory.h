#pragma once

// Caches the images switches are drawn with.
// Not finished: holds no images until the switches draw their own.
class cSwitchImageFactory
{
public:
    static cSwitchImageFactory* Instance()
    {
        if (!mInstance)
        {
            mInstance = new cSwitchImageFactory;
        }
        return mInstance;
    }
    static void DeleteInstance()
    {
        delete mInstance;
        mInstance = nullptr;
    }
    // Drops every cached image; the next paint draws them at the new scale.
    void ClearCache() {}

private:
    cSwitchImageFactory() = default;

    static inline cSwitchImageFactory* mInstance = nullptr;
};
