#pragma once

// The one graphics factory of a program, of the program's own factory class.
template <class tFactory> class cGraphicsFactoryInterface
{
public:
    static tFactory* Instance()
    {
        if (!mInstance)
        {
            mInstance = new tFactory;
        }
        return mInstance;
    }
    static void DeleteInstance()
    {
        delete mInstance;
        mInstance = nullptr;
    }

private:
    static inline tFactory* mInstance = nullptr;
};
