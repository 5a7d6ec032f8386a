#include "QZTQtGUIComponents/ProjectDrawingUtility.h"

#include "QZTQtGUIComponents/ProjectGraphicsFactory.h"

#include <QPixmap>

void cProjectDrawingUtility::PaintValueWidgetSlider(QPixmap& Pixmap, QSize Size, float Position, bool Active,
                                                    bool Width)
{
    const QString key = QStringLiteral("%1_%2_%3")
                            .arg(double(Position), 0, 'g', -1)
                            .arg(Active ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE"))
                            .arg(Width ? QStringLiteral("WIDTH") : QStringLiteral("NORMAL"));
    Pixmap = QPixmap::fromImage(cProjectGraphicsFactory::ValueWidgetSlider::GetPixmap(Size, key));
}
