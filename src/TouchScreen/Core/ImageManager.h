#pragma once

// Keeps the touch screen's decoded images.
// Not finished: holds no images until the forms that show them exist.
class cImageManager
{
public:
    static cImageManager* Instance()
    {
        if (!mInstance)
        {
            mInstance = new cImageManager;
        }
        return mInstance;
    }
    static void DeleteInstance()
    {
        delete mInstance;
        mInstance = nullptr;
    }

private:
    cImageManager() = default;

    static inline cImageManager* mInstance = nullptr;
};
