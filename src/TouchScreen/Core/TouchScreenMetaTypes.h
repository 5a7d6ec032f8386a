#pragma once

// Registers the types QML documents of the touch screen create by name.
void RegisterTouchScreenMetaTypes();
