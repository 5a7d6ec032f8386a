#include "TouchScreen/Forms/Pages/ImageForm.h"

#include <QPainter>

cImageForm::cImageForm(const cControlData& ControlData, QWidget* parent) : cFormBase(ControlData, parent)
{
    setObjectName(QStringLiteral("ImageForm"));
}

void cImageForm::SetImage(QImage Image)
{
    mImage = Image;
    update();
}

void cImageForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), mImage);
}
