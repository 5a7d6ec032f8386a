#include "QtGUIComponents/Widgets/ImageWidget.h"

#include "QZTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

cImageWidget::cImageWidget(QWidget* parent) : cSquishableWidget(parent, false, false)
{
    setMinimumSize(1, 1);
}

void cImageWidget::SetImage(const QImage& Image, eScaleMode ScaleMode)
{
    mImage = Image;
    mScaleMode = ScaleMode;
    // At natural size the picture must never be cut off.
    if (mScaleMode == NATURAL_SIZE)
    {
        setMinimumSize(mImage.size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    else
    {
        setMinimumSize(0, 0);
    }
    cDrawingUtility::Update(this);
}

void cImageWidget::SetIcon(const QString& Key, eScaleMode ScaleMode)
{
    mIconKey = Key;
    mIsIcon = true;
    SetImage(cProjectGraphicsFactory::Instance()->GetPixmap<cProjectGraphicsFactory::Icon>(size(), Key), ScaleMode);
}

void cImageWidget::resizeEvent(QResizeEvent*)
{
    if (mIsIcon)
    {
        SetImage(cProjectGraphicsFactory::Instance()->GetPixmap<cProjectGraphicsFactory::Icon>(size(), mIconKey),
                 NATURAL_SIZE);
    }
    cDrawingUtility::Update(this);
}

void cImageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mImage.isNull())
    {
        // A widget that claims to paint every pixel must, or stale pixels of
        // whatever lay below show through.
        if (testAttribute(Qt::WA_OpaquePaintEvent))
        {
            painter.fillRect(rect(), Qt::black);
        }
        return;
    }
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleMode == STRETCH)
    {
        painter.drawImage(rect(), mImage);
    }
    else
    {
        painter.drawImage(QPoint(0, 0), mImage);
    }
}
