#pragma once

#include <QImage>

// Background textures, loaded once from the resources, unscaled.
class cTextureImages
{
public:
    cTextureImages();
    virtual ~cTextureImages() = default;

    const QImage mBrushedAluminium;
    const QImage mDarkGreyVinyl;
    const QImage mDarkGreyVinylSpecular;
    const QImage mGreenVinyl;
    const QImage mBlackFoam;
    const QImage mRedConstructionLines;
    const QImage mDarkReflectiveGlassLarge;
    const QImage mDarkReflectiveGlassSmall;
    const QImage mBluePowderCoat;
    const QImage mBlueBrushedAluminium;
};
