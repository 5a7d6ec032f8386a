#pragma once

#include <QImage>
#include <QWidget>

// Not finished: draws one picture; the toolkit's image sets and states come later.
class cImageWidget : public QWidget
{
    Q_OBJECT

public:
    enum eScaleMode
    {
        NATURAL_SIZE = 0,
        STRETCH = 1
    };

    explicit cImageWidget(QWidget* parent = nullptr);

    void SetImage(const QImage& Image, eScaleMode ScaleMode);
    const QImage& GetImage() const { return mImage; }
    eScaleMode GetScaleMode() const { return mScaleMode; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage mImage;
    eScaleMode mScaleMode = NATURAL_SIZE;
};
