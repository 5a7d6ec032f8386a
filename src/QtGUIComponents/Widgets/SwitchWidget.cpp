#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QMouseEvent>
#include <QPainter>

cSwitchWidget::cSwitchWidget(QWidget* parent) : QWidget(parent) {}

void cSwitchWidget::SetStyle(const QString& Style, bool Repaint)
{
    mStyle = Style;
    if (Repaint)
    {
        update();
    }
}

void cSwitchWidget::SetNumberOfStates(unsigned short NumberOfStates)
{
    mLabels.resize(qMax<int>(1, NumberOfStates));
    if (mState >= mLabels.size())
    {
        ShowState(0);
    }
}

void cSwitchWidget::SetFonts(const sFontStyle& Off, const sFontStyle& On, const sFontStyle& Disabled)
{
    mOffFont = Off;
    mOnFont = On;
    mDisabledFont = Disabled;
    update();
}

void cSwitchWidget::SetLabelText(const QString& Text)
{
    mLabels[mState] = Text;
    update();
}

void cSwitchWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
    {
        return;
    }
    mHeld = true;
    ShowState(mLabels.size() > 1 ? 1 : 0);
    emit Pressed();
}

void cSwitchWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A release without its press (the press went to another widget) is not a click.
    if (event->button() != Qt::LeftButton || !mHeld)
    {
        return;
    }
    mHeld = false;
    ShowState(0);
    emit Released();
}

void cSwitchWidget::ShowState(int State)
{
    mState = State;
    update();
}

const sFontStyle& cSwitchWidget::GetCurrentFontStyle() const
{
    if (!isEnabled())
    {
        return mDisabledFont;
    }
    return mState == 0 ? mOffFont : mOnFont;
}

void cSwitchWidget::paintEvent(QPaintEvent*)
{
    const sFontStyle& fontStyle = GetCurrentFontStyle();
    QPainter painter(this);
    painter.setFont(fontStyle.GetFont());
    painter.setPen(fontStyle.GetColour());
    painter.drawText(rect(), Qt::AlignCenter, GetLabelText());
}
