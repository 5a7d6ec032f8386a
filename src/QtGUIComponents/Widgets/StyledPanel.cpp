#include "QtGUIComponents/Widgets/StyledPanel.h"

#include "QZTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QPainter>

cStyledPanel::cStyledPanel(QWidget* parent) : cSquishableWidget(parent, false, false)
{
    mTitleFontStyle = cFontManager::Instance()->mGreyStyle;
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    cUIUtility::SetTransparent(this);
}

void cStyledPanel::MarkStale(bool Repaint)
{
    mStale = true;
    if (Repaint)
    {
        cDrawingUtility::Update(this);
    }
}

void cStyledPanel::SetStyle(const QString& Style, bool Repaint)
{
    mStyle = mBaseStyle = Style;
    if (Style.contains(QLatin1String("TITLE")))
    {
        mTitleShown = true;
        if (Style.contains(QLatin1String("SIDE")))
        {
            mSideTitle = true;
        }
    }
    MarkStale(Repaint);
}

void cStyledPanel::SetTitle(const QString& Text, UBYTE Size, Qt::Orientation Orientation, Qt::Alignment Alignment)
{
    mTitleShown = true;
    mTitle = Text;
    mTitleSize = Size;
    mTitleOrientation = Orientation;
    mTitleAlignment = Alignment;
    if (!Text.isEmpty())
    {
        QString name = Text;
        ClearObjectNameIllegalChars(name);
        setObjectName(name);
        SetSquishable(true);
        SetSquishNominalParent(true);
    }
    MarkStale(true);
}

void cStyledPanel::SetTitleMargin(UBYTE Margin)
{
    mTitleMargin = Margin;
    MarkStale(true);
}

void cStyledPanel::SetTitleYOffset(UBYTE Offset)
{
    mTitleYOffset = Offset;
    MarkStale(true);
}

void cStyledPanel::UpdateTitle()
{
    MarkStale(true);
}

void cStyledPanel::SetFont(sFontStyle Style, bool Repaint)
{
    mTitleFontStyle = Style;
    MarkStale(Repaint);
}

void cStyledPanel::SetBackground(QColor Colour)
{
    mBackgroundColour = Colour;
    mBackgroundImage.clear();
    RebuildCustomStyle();
}

void cStyledPanel::SetForeground(QColor Colour)
{
    mForegroundColour = Colour;
    RebuildCustomStyle();
}

void cStyledPanel::SetBackground(QString ImageFile)
{
    mBackgroundImage = ImageFile;
    mBackgroundColour = QColor();
    RebuildCustomStyle();
}

void cStyledPanel::RebuildCustomStyle()
{
    mStyle = ConstructCustomPanelStyle(mBaseStyle, mBackgroundColour, mForegroundColour, mBackgroundImage);
    MarkStale(true);
}

QString cStyledPanel::ConstructCustomPanelStyle(QString Base, QColor Background, QColor Foreground, QString Image)
{
    QString suffix;
    if (Background.isValid())
    {
        suffix += QStringLiteral("-BGCOLOUR:") + Background.name(QColor::HexArgb) + QLatin1Char('-');
    }
    if (Foreground.isValid())
    {
        suffix += QStringLiteral("-FGCOLOUR:") + Foreground.name(QColor::HexArgb) + QLatin1Char('-');
    }
    if (!Image.isEmpty())
    {
        suffix += QStringLiteral("-BGPATTERN:") + Image + QLatin1Char('-');
    }
    return suffix.isEmpty() ? Base : Base + QLatin1Char('|') + suffix + QLatin1Char('|');
}

void cStyledPanel::SetOpaque()
{
    setStyleSheet(QStringLiteral("background-color: rgb(77, 77, 79);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cStyledPanel::resizeEvent(QResizeEvent*)
{
    MarkStale(true);
}

void cStyledPanel::paintEvent(QPaintEvent*)
{
    if (mStale)
    {
        mPanelImage = cProjectGraphicsFactory::Instance()->GetPanelImage(size(), mStyle);
        mStale = false;
    }
    QPainter painter(this);
    if (!mPanelImage.isNull())
    {
        painter.drawImage(0, 0, mPanelImage);
    }
    if (!mTitleShown)
    {
        return;
    }
    painter.setFont(mTitleFontStyle.GetFont());
    painter.setPen(mTitleFontStyle.GetColour());
    painter.setRenderHint(QPainter::TextAntialiasing);
    QRect rect(mTitleMargin, mTitleYOffset, width() - 2 * mTitleMargin, mTitleSize);
    if (mSideTitle)
    {
        painter.translate(0, mPanelImage.height());
        painter.rotate(-90);
        rect = QRect(0, 0, mPanelImage.height(), mTitleSize);
    }
    painter.drawText(rect, int(mTitleAlignment | Qt::AlignVCenter), mTitle);
}
