#pragma once

// The editor's QML documents are built into its static library, whose
// resources are not registered by themselves; every user registers them here
// first. GUI thread only.
class cEditorQmlResources
{
public:
    static void Initialise();
};
