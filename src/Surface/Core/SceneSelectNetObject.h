#pragma once

#include "TVNet/Core/NetObject.h"

// The surface's scene select keys.
// Not finished: registers with its ten parameters; the links and the scene
// selection come with the surface scenes.
class cSceneSelectNetObject : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Scene Select";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 10;

    cSceneSelectNetObject();
    ~cSceneSelectNetObject() override;

    void CreateAssignments();
};
