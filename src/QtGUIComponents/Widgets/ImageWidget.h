#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QImage>

// Shows an image, or a named icon of the graphics factory redrawn at every size.
class cImageWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    enum eScaleMode
    {
        // The widget takes the image's size.
        NATURAL_SIZE = 0,
        STRETCH = 1,
        // The image at its own size at the top-left corner.
        TOP_LEFT = 2
    };

    explicit cImageWidget(QWidget* parent = nullptr);

    void SetImage(const QImage& Image, eScaleMode ScaleMode);
    void SetIcon(const QString& Key, eScaleMode ScaleMode);
    const QImage& GetImage() const { return mImage; }
    eScaleMode GetScaleMode() const { return mScaleMode; }
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage mImage;
    QString mIconKey;
    eScaleMode mScaleMode = TOP_LEFT;
    bool mIsIcon = false;
};
