#include "TouchScreen/Core/TouchScreenImageCaches.h"

#include "TouchScreen/Core/ImageManager.h"
#include "TouchScreen/Core/RotaryImages.h"

std::shared_ptr<cRotaryImages> MakeTouchScreenImageCaches()
{
    cImageManager::Instance();
    return std::make_shared<cRotaryImages>();
}
