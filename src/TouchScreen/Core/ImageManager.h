#pragma once

#include <QImage>
#include <QMutex>

class cFaderImages;
class cTextureImages;

// The fixed bitmaps many widgets share: socket pictures, logos, the graphic
// EQ's fader caps and background textures. They come ready-made from the
// resources, unscaled, and are loaded once for the life of the program; users
// copy or paint them and never change them. A missing resource is a null image.
class cImageManager
{
public:
    // Creates the manager on first use, loading every image.
    static cImageManager* Instance();
    static void DeleteInstance();

    virtual ~cImageManager();

    cFaderImages* const mFaderImages;
    cTextureImages* const mTextureImages;
    const QImage mXLRFemaleSocket;
    const QImage mXLRMaleSocket;
    const QImage mPhonoWhiteSocket;
    const QImage mPhonoRedSocket;
    const QImage mPhonoBlackSocket;
    const QImage mRJ45Socket;
    const QImage mUSBSocket;
    const QImage mUSBPlaySocket;
    const QImage mUSBRecSocket;
    const QImage mRTALogo;
    const QImage mGEQConstQLogo;
    const QImage mGEQNonConstQLogo;
    const QImage mGEQDigiQLogo;
    const QImage mGEQHybridLogo;
    const QImage mRTALEDOff;
    const QImage mRTALEDOn;
    const QImage mGateDuckerLogo;

private:
    cImageManager();
    cImageManager(const cImageManager&) = delete;
    cImageManager& operator=(const cImageManager&) = delete;

    static inline QMutex mCreationMutex;
    static inline cImageManager* mInstance = nullptr;
};
