#pragma once

#include <QPixmap>
#include <QQuickPaintedItem>
#include <QTimer>

// A scaled picture of the touch-screen widget for the overview page, taken
// again every second while the item is shown. Its QML state ("small" or
// "large") is kept in the settings between runs.
class cTouchScreenImageCopy : public QQuickPaintedItem
{
    Q_OBJECT

public:
    static constexpr int REFRESH_PERIOD_MS = 1000;

    explicit cTouchScreenImageCopy(QQuickItem* parent = nullptr);
    ~cTouchScreenImageCopy() override;

    void paint(QPainter* painter) override;

    Q_INVOKABLE void UpdateImage();
    Q_INVOKABLE void VisibleChanged();

    bool IsRefreshing() const { return mRefreshTimer.isActive(); }
    QPixmap GetImage() const { return mImage; }

private:
    void GrabTouchScreen();

    QPixmap mImage;
    QTimer mRefreshTimer;
};
