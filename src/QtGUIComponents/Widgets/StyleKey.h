#pragma once

#include <QHash>
#include <QSize>
#include <QString>

// The key of the image caches: a size and a style name.
struct cStyleKey
{
    cStyleKey() = default;
    cStyleKey(QSize Size, QString Style) : mSize(Size), mStyle(std::move(Style)) {}

    bool operator==(const cStyleKey& Other) const { return mSize == Other.mSize && mStyle == Other.mStyle; }

    QSize mSize;
    QString mStyle;
};

inline uint qHash(const cStyleKey& Key, uint Seed = 0)
{
    return qHash(Key.mStyle, 0) ^ Seed ^ uint(Key.mSize.width()) ^ uint(Key.mSize.height());
}
