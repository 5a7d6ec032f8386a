#pragma once

#include <QQmlEngine>

// The QML engine every QML view of the program shares, with the scaling
// factors its documents read from the root context, the skinned images of
// "image://graphicsfactory/" and the control library "TVQml" under "qrc:/qml".
class cQMLEngineManager
{
public:
    static cQMLEngineManager* Instance();
    static void DeleteInstance();

    QQmlEngine* GetEngine() { return &mEngine; }
    // Gives the engine the graphics factory's image provider and the shared
    // QML documents; later calls do nothing.
    void Init();
    // Sets "_screenScalingFactor" and "_fontScalingFactor" from the current scaling.
    void ReloadScreenScaling();

private:
    cQMLEngineManager();

    QQmlEngine mEngine;
    static inline cQMLEngineManager* mInstance = nullptr;
};
