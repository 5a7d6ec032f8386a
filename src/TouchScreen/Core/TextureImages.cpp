#include "TouchScreen/Core/TextureImages.h"

cTextureImages::cTextureImages()
    : mBrushedAluminium(QStringLiteral(":/Textures/Brushed_Aluminium_800x410.png")),
      mDarkGreyVinyl(QStringLiteral(":/Textures/Dark_Grey_Vinyl_800x600.png")),
      mDarkGreyVinylSpecular(QStringLiteral(":/Textures/Dark_Grey_Vinyl_Specular_800x600.png")),
      mGreenVinyl(QStringLiteral(":/Textures/Green_Vinyl_800x400.png")),
      mBlackFoam(QStringLiteral(":/Textures/Black_Foam_30x260.png")),
      mRedConstructionLines(QStringLiteral(":/Textures/Red_Construction_Lines_Tilable_364x364.png")),
      mDarkReflectiveGlassLarge(QStringLiteral(":/Textures/Dark_Reflective_Glass_800x250.png")),
      mDarkReflectiveGlassSmall(QStringLiteral(":/Textures/Dark_Reflective_Glass_130x60.png")),
      mBluePowderCoat(QStringLiteral(":/Textures/Blue_Powder_Coat_760x235.png")),
      mBlueBrushedAluminium(QStringLiteral(":/Textures/Blue_Brushed_Aluminium_800x410.png"))
{
}
