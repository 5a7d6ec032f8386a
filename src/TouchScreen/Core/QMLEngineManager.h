#pragma once

#include <QQmlEngine>

// The QML engine every QML view of the program shares, with the scaling
// factors its documents read from the root context.
// Not finished: the graphics image provider is registered by Init once it exists.
class cQMLEngineManager
{
public:
    static cQMLEngineManager* Instance();
    static void DeleteInstance();

    QQmlEngine* GetEngine() { return &mEngine; }
    // Sets "_screenScalingFactor" and "_fontScalingFactor" from the current scaling.
    void ReloadScreenScaling();

private:
    cQMLEngineManager();

    QQmlEngine mEngine;
    static inline cQMLEngineManager* mInstance = nullptr;
};
