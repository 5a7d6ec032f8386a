#pragma once

#include "TouchScreen/Core/FormBase.h"

#include <QImage>

// A form showing one picture over its whole area.
class cImageForm : public cFormBase
{
    Q_OBJECT

public:
    cImageForm(const cControlData& ControlData, QWidget* parent);

    void SetImage(QImage Image);
    const QImage& GetImage() const { return mImage; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage mImage;
};
