#pragma once

#include "QtGUIComponents/Widgets/StyleKey.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>

#include <typeindex>

// The one graphics factory of a program, of the program's own factory class,
// and the image cache all its painters share. Widgets on the GUI thread and
// QML's image-loading threads ask it at once, so the singleton and the cache
// are guarded; painting runs outside the lock.
template <class tFactory> class cGraphicsFactoryInterface
{
public:
    static tFactory* Instance()
    {
        QMutexLocker locker(&mInstanceMutex);
        if (mInstance == nullptr)
        {
            mInstance = new tFactory;
        }
        return mInstance;
    }
    static void DeleteInstance()
    {
        tFactory* factory = nullptr;
        {
            QMutexLocker locker(&mInstanceMutex);
            factory = mInstance;
            mInstance = nullptr;
        }
        delete factory;
    }

    virtual ~cGraphicsFactoryInterface() = default;

    // The image of painter T for a size and style key, painted on a miss.
    // The painter is part of the key: two painters asked for the same size and
    // key must not get each other's picture. Two threads missing at once may
    // both paint; the later store wins and both get a correct image.
    template <class T> QImage GetCachedPixmap(QSize Size, QString Key)
    {
        if (Size.width() == 0 || Size.height() == 0)
        {
            return QImage();
        }
        const std::type_index painter(typeid(T));
        QImage image = FindCachedImage(painter, Size, Key);
        if (image.isNull())
        {
            image = T::GetPixmap(Size, Key);
            StoreCachedImage(painter, Size, Key, image);
        }
        return image;
    }

    template <class T> QImage GetPixmap(QSize Size, QString Key) { return GetCachedPixmap<T>(Size, Key); }
    QImage GetPanelImage(QSize Size, QString Style) { return GetCachedPixmap<typename tFactory::Panel>(Size, Style); }
    // A rotary knob for a style key such as "RED*ON*", and the pointer drawn over it.
    QImage GetRotaryImage(QSize Size, QString Key) { return GetCachedPixmap<typename tFactory::Rotary>(Size, Key); }
    QImage GetRotaryDialImage(QSize Size, QString Key)
    {
        return GetCachedPixmap<typename tFactory::RotaryDial>(Size, Key);
    }

    int GetCachedImageCount() const
    {
        QMutexLocker locker(&mCacheMutex);
        return mCache.size();
    }

protected:
    QImage FindCachedImage(std::type_index Painter, QSize Size, const QString& Key) const
    {
        QMutexLocker locker(&mCacheMutex);
        return mCache.value(sCacheKey{Painter, cStyleKey(Size, Key)});
    }
    void StoreCachedImage(std::type_index Painter, QSize Size, const QString& Key, const QImage& Image)
    {
        QMutexLocker locker(&mCacheMutex);
        mCache.insert(sCacheKey{Painter, cStyleKey(Size, Key)}, Image);
    }

private:
    struct sCacheKey
    {
        std::type_index mPainter;
        cStyleKey mKey;
        bool operator==(const sCacheKey& Other) const { return mPainter == Other.mPainter && mKey == Other.mKey; }
    };
    friend uint qHash(const sCacheKey& Key, uint Seed)
    {
        return qHash(Key.mKey, Seed) ^ uint(Key.mPainter.hash_code());
    }

    mutable QMutex mCacheMutex;
    QHash<sCacheKey, QImage> mCache;

    static inline QMutex mInstanceMutex;
    static inline tFactory* mInstance = nullptr;
};
