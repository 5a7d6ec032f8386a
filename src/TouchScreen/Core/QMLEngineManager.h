#pragma once

#include <QQmlEngine>

// The QML engine every QML widget of the touch screen shares.
// Not finished: a plain engine, without the scaling context property and the
// graphics image provider.
class cQMLEngineManager
{
public:
    static cQMLEngineManager* Instance()
    {
        if (!mInstance)
        {
            mInstance = new cQMLEngineManager;
        }
        return mInstance;
    }
    static void DeleteInstance()
    {
        delete mInstance;
        mInstance = nullptr;
    }

    QQmlEngine* GetEngine() { return &mEngine; }

private:
    cQMLEngineManager() = default;

    QQmlEngine mEngine;
    static inline cQMLEngineManager* mInstance = nullptr;
};
