#include "QtGUIComponents/Widgets/SwitchImageFactory.h"

#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QMutex>

cSwitchImageFactoryInterface* gProjectSwitchImageFactory = nullptr;

namespace
{
QMutex gSwitchImageFactoryMutex;
cSwitchImageFactory* gSwitchImageFactory = nullptr;
} // namespace

cSwitchImageFactory* cSwitchImageFactory::Instance()
{
    QMutexLocker locker(&gSwitchImageFactoryMutex);
    if (gSwitchImageFactory == nullptr)
    {
        gSwitchImageFactory = new cSwitchImageFactory;
    }
    return gSwitchImageFactory;
}

void cSwitchImageFactory::DeleteInstance()
{
    cSwitchImageFactory* factory = nullptr;
    {
        QMutexLocker locker(&gSwitchImageFactoryMutex);
        factory = gSwitchImageFactory;
        gSwitchImageFactory = nullptr;
    }
    delete factory;
}

cSwitchImageFactory::~cSwitchImageFactory()
{
    qDeleteAll(mCache);
    qDeleteAll(mDropped);
}

// Without the project's painter (a program or test that paints no styles) a
// switch keeps two states and paints its button in code.
UBYTE cSwitchImageFactory::GetDefaultNumberOfSwitchStates(QString Style) const
{
    if (gProjectSwitchImageFactory == nullptr)
    {
        return 2;
    }
    return gProjectSwitchImageFactory->GetDefaultNumberOfSwitchStates(Style);
}

cSwitchImages* cSwitchImageFactory::GetSwitchImages(QSize Size, QString Style)
{
    const cStyleKey key(Size, Style);
    cSwitchImages* images = mCache.value(key, nullptr);
    if (images == nullptr)
    {
        if (gProjectSwitchImageFactory == nullptr)
        {
            return nullptr;
        }
        images = gProjectSwitchImageFactory->GetSwitchImages(Size, Style);
        mCache.insert(key, images);
    }
    return images;
}

cSwitchImages* cSwitchImageFactory::GetSwitchImagesByKey(QSize Size, QString Style) const
{
    return mCache.value(cStyleKey(Size, Style), nullptr);
}

void cSwitchImageFactory::SetSwitchImagesByKey(QSize Size, QString Style, cSwitchImages* Images)
{
    mCache.insert(cStyleKey(Size, Style), Images);
}

void cSwitchImageFactory::ClearCache()
{
    mDropped += mCache.values();
    mCache = QHash<cStyleKey, cSwitchImages*>();
}
