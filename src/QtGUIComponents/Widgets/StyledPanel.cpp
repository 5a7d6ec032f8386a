#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QPainter>

namespace
{
const QString GREY_BLUE_BACKGROUND_SILVER_BORDER = QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER");
const QColor GREY_BLUE(64, 94, 125);
const QColor SILVER(192, 192, 192);
constexpr int BORDER_WIDTH = 2;
} // namespace

cStyledPanel::cStyledPanel(QWidget* parent) : QWidget(parent) {}

void cStyledPanel::SetStyle(const QString& Style, bool Repaint)
{
    mStyle = Style;
    if (Repaint)
    {
        update();
    }
}

void cStyledPanel::paintEvent(QPaintEvent*)
{
    if (mStyle != GREY_BLUE_BACKGROUND_SILVER_BORDER)
    {
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), SILVER);
    painter.fillRect(rect().adjusted(BORDER_WIDTH, BORDER_WIDTH, -BORDER_WIDTH, -BORDER_WIDTH), GREY_BLUE);
}
