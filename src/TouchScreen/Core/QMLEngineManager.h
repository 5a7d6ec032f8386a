#pragma once

#include <QMutex>

class QQmlEngine;
class cQMLIncubationController;

// The QML engine every QML view of the program shares, so each component is
// compiled once: its incubation controller, the image providers of
// "image://graphicsfactory/", "image://fximages/" and "image://processingimages/",
// and the context properties every document reads (scaling and a few theme
// colours). GUI thread only; the mutex guards the singleton's creation alone.
class cQMLEngineManager
{
public:
    static cQMLEngineManager* Instance();
    static void DeleteInstance();

    ~cQMLEngineManager();

    QQmlEngine* GetEngine() const { return mEngine; }
    cQMLIncubationController* GetIncubationController() const { return mIncubationController; }
    // Sets "_screenScalingFactor" and "_fontScalingFactor" from the current scaling.
    void ReloadScreenScaling();

private:
    cQMLEngineManager() = default;
    cQMLEngineManager(const cQMLEngineManager&) = delete;
    cQMLEngineManager& operator=(const cQMLEngineManager&) = delete;

    void Init();

    QQmlEngine* mEngine = nullptr;
    cQMLIncubationController* mIncubationController = nullptr;

    static inline QMutex mCreationMutex;
    static inline cQMLEngineManager* mInstance = nullptr;
};
