#pragma once

// Registers, once, before any QML is loaded, the value types that queued
// signals and QML properties carry and the program's QML types and singletons.
// Later calls do nothing.
void RegisterTouchScreenMetaTypes();
