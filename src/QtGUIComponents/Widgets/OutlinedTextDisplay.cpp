#include "QtGUIComponents/Widgets/OutlinedTextDisplay.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

cOutlinedTextDisplay::cOutlinedTextDisplay(QWidget* parent) : cTextDisplay(parent) {}

QPixmap cOutlinedTextDisplay::CreatePixmap()
{
    if (width() == 0 || height() == 0)
    {
        return QPixmap();
    }
    QPixmap pixmap(size());
    pixmap.fill(Qt::transparent);
    if (GetText().isEmpty())
    {
        return pixmap;
    }
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QFont font = GetFontStyle().GetFont();
    QRect document = DocumentRect();
    if (GetTextOrientation() == Qt::Vertical)
    {
        painter.translate(width(), 0);
        painter.rotate(90);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        document = QRect(QPoint(0, 0), QPoint(document.height() - 1, document.width() - 1));
    }
    const int descent = QFontMetrics(font).descent();
    QPainterPath path;
    path.addText(document.left(), document.bottom() - descent - 6, font, GetText());
    const QRectF bounds = path.boundingRect();
    if (Alignment() & Qt::AlignLeft)
    {
        path.translate(bounds.x() + 1 - document.left(), bounds.y() - 2 - document.top());
    }
    else
    {
        path.translate((document.width() - (bounds.width() + 4)) / 2, (document.height() - (bounds.height() + 4)) / 2);
    }
    painter.strokePath(path, QPen(QBrush(Qt::black), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.fillPath(path, GetFontStyle().GetColour());
    return pixmap;
}
