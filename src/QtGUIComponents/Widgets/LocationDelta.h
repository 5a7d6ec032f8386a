#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

// How far a point lies from a widget and where it lands in it.
struct sLocationDelta
{
    // Six pixels or more is too far to redirect.
    static constexpr unsigned int TOO_FAR = 6;

    sLocationDelta() = default;
    sLocationDelta(unsigned int Delta, int X, int Y) : mDelta(Delta), mX(X), mY(Y) {}

    bool operator==(const sLocationDelta& Other) const
    {
        return mDelta == Other.mDelta && mX == Other.mX && mY == Other.mY;
    }
    QPoint GetPoint() const { return QPoint(mX, mY); }
    QString Description() const { return QStringLiteral("Delta:%1  X:%2 Y:%3").arg(mDelta).arg(mX).arg(mY); }

    unsigned int mDelta = TOO_FAR;
    int mX = 0;
    int mY = 0;
};

struct sWidgetLocation
{
    sWidgetLocation() = default;
    sWidgetLocation(QWidget* Widget, sLocationDelta Delta) : mWidget(Widget), mDelta(Delta) {}

    bool operator==(const sWidgetLocation& Other) const { return mWidget == Other.mWidget && mDelta == Other.mDelta; }
    void UpdateIfCloser(QWidget* Widget, sLocationDelta Delta)
    {
        if (Delta.mDelta < mDelta.mDelta)
        {
            mWidget = Widget;
            mDelta = Delta;
        }
    }
    QString Description() const
    {
        return QStringLiteral("Widget:\"%1\" -- %2")
            .arg(mWidget != nullptr ? mWidget->objectName() : QStringLiteral("NULL"), mDelta.Description());
    }

    QWidget* mWidget = nullptr;
    sLocationDelta mDelta;
};
