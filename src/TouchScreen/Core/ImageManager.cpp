#include "TouchScreen/Core/ImageManager.h"

#include "TouchScreen/Core/FaderImages.h"
#include "TouchScreen/Core/TextureImages.h"

// Resources of a static library are only there once initialised by name, and
// Q_INIT_RESOURCE must not stand inside a namespace.
static void InitialiseImageResources()
{
    Q_INIT_RESOURCE(TouchScreenImages);
}

cImageManager* cImageManager::Instance()
{
    QMutexLocker locker(&mCreationMutex);
    if (mInstance == nullptr)
    {
        InitialiseImageResources();
        mInstance = new cImageManager;
    }
    return mInstance;
}

void cImageManager::DeleteInstance()
{
    cImageManager* manager = nullptr;
    {
        QMutexLocker locker(&mCreationMutex);
        manager = mInstance;
        mInstance = nullptr;
    }
    delete manager;
}

cImageManager::cImageManager()
    : mFaderImages(new cFaderImages), mTextureImages(new cTextureImages),
      mXLRFemaleSocket(QStringLiteral(":/Sockets/XLR Female.png")),
      mXLRMaleSocket(QStringLiteral(":/Sockets/XLR Male.png")),
      mPhonoWhiteSocket(QStringLiteral(":/Sockets/Phono_white.png")),
      mPhonoRedSocket(QStringLiteral(":/Sockets/Phono_red.png")),
      mPhonoBlackSocket(QStringLiteral(":/Sockets/Phono_black.png")), mRJ45Socket(QStringLiteral(":/Sockets/RJ45.png")),
      mUSBSocket(QStringLiteral(":/Sockets/USB.png")), mUSBPlaySocket(QStringLiteral(":/Sockets/USB_Play.png")),
      mUSBRecSocket(QStringLiteral(":/Sockets/USB_Rec.png")), mRTALogo(QStringLiteral(":/Logos/RTALogo_32x235.png")),
      mGEQConstQLogo(QStringLiteral(":/Logos/GEQConstQLogo.png")),
      mGEQNonConstQLogo(QStringLiteral(":/Logos/GEQNonConstQLogo.png")),
      mGEQDigiQLogo(QStringLiteral(":/Logos/GEQDigiQLogo.png")),
      mGEQHybridLogo(QStringLiteral(":/Logos/GEQHybridLogo.png")), mRTALEDOff(QStringLiteral(":/RTALED_Off_5x5.png")),
      mRTALEDOn(QStringLiteral(":/RTALED_On_5x5.png")), mGateDuckerLogo(QStringLiteral(":/Logos/GateDuckerLogo.png"))
{
}

cImageManager::~cImageManager()
{
    delete mFaderImages;
    delete mTextureImages;
}
