#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace
{
constexpr int LARGE_EXTENT = 2000;
constexpr int QWIDGETSIZE_LIMIT = 16777215;

void FillRoundedRect(QPainter& Painter, const QRectF& Rect, double Radius, const QColor& Colour)
{
    QPainterPath path;
    path.addRoundedRect(Rect, Radius, Radius);
    Painter.fillPath(path, Colour);
}
} // namespace

cTextDisplay::cTextDisplay(QWidget* parent) : cSquishableWidget(parent)
{
    Construct(QString(), cFontManager::Instance()->mBlackStyle);
}

cTextDisplay::cTextDisplay(const QString& Text, const sFontStyle& FontStyle, QWidget* parent)
    : cSquishableWidget(parent)
{
    Construct(Text, FontStyle);
}

void cTextDisplay::Construct(const QString& Text, const sFontStyle& FontStyle)
{
    mText = Text;
    mFontStyle = FontStyle;
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label);
    setSizePolicy(policy);
    connect(this, &cTextDisplay::UpdateVisuals, this, &cTextDisplay::UpdatePixmap);
    connect(this, &cTextDisplay::CallSetVisible, this, &QWidget::setVisible, Qt::QueuedConnection);
}

void cTextDisplay::Invalidate()
{
    mSizeHintsValid = false;
    updateGeometry();
}

void cTextDisplay::TextChanged(QString Text)
{
    SetText(Text);
}

void cTextDisplay::SetText(QString Text)
{
    mText = Text;
    Invalidate();
    emit UpdateVisuals();
}

void cTextDisplay::UpdateLabel()
{
    Invalidate();
    emit UpdateVisuals();
}

void cTextDisplay::SetFontStyle(const sFontStyle& FontStyle)
{
    if (FontStyle.mFont != mFontStyle.mFont)
    {
        mFontStyle = FontStyle;
        Invalidate();
        emit UpdateVisuals();
    }
    else if (FontStyle.mColour != mFontStyle.mColour)
    {
        mFontStyle.mColour = FontStyle.mColour;
        emit UpdateVisuals();
    }
}

void cTextDisplay::SetActiveColour(QColor Colour)
{
    if (Colour != mActiveColour)
    {
        mActiveColour = Colour;
        if (mActive)
        {
            emit UpdateVisuals();
        }
    }
}

void cTextDisplay::SetActive(bool Active)
{
    if (Active != mActive)
    {
        mActive = Active;
        emit UpdateVisuals();
    }
}

void cTextDisplay::SetAlignment(Qt::Alignment Flags)
{
    const int alignment = int(Flags) & ALIGNMENT_MASK;
    if (alignment != (mAlignment & ALIGNMENT_MASK))
    {
        mAlignment = (mAlignment & ~ALIGNMENT_MASK) | alignment;
        Invalidate();
        emit UpdateVisuals();
    }
}

void cTextDisplay::SetTextOrientation(Qt::Orientation Orientation)
{
    mOrientation = Orientation;
    Invalidate();
    emit UpdateVisuals();
}

void cTextDisplay::SetIndent(short Indent)
{
    mIndent = Indent;
    Invalidate();
    emit UpdateVisuals();
}

void cTextDisplay::SetMargin(int Margin)
{
    if (Margin != mMargin)
    {
        mMargin = Margin;
        Invalidate();
        emit UpdateVisuals();
    }
}

void cTextDisplay::SetBorderWidth(int Width)
{
    if (Width != mBorderWidth)
    {
        mBorderWidth = Width;
        emit UpdateVisuals();
    }
}

void cTextDisplay::SetBackground(QColor Colour)
{
    mBackgroundColour = Colour;
    UpdateOpacity();
    emit UpdateVisuals();
}

void cTextDisplay::SetBorderColour(QColor Colour)
{
    mBorderColour = Colour;
    UpdateOpacity();
    emit UpdateVisuals();
}

void cTextDisplay::SetCornerRadius(int Radius)
{
    mCornerRadius = Radius;
    UpdateOpacity();
    emit UpdateVisuals();
}

void cTextDisplay::UpdateOpacity()
{
    // Only a square, fully covered display may skip painting what lies below.
    const bool opaque = mBackgroundColour.alpha() == 255 && mCornerRadius == 0 && mBorderColour == QColor(0xFF);
    if (opaque)
    {
        setStyleSheet(QStringLiteral("background-color: rgb(77, 77, 79);"));
    }
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

QSize cTextDisplay::contentSize() const
{
    const QFontMetrics metrics(mFontStyle.GetFont());
    return QSize(metrics.horizontalAdvance(mText), metrics.height());
}

int cTextDisplay::GetAscent() const
{
    if (mFontStyle.mFont == nullptr)
    {
        return QFontMetrics(mFontStyle.GetFont()).ascent();
    }
    return mFontStyle.mFont->GetAscent();
}

Qt::Alignment cTextDisplay::VisualAlignment() const
{
    return QStyle::visualAlignment(layoutDirection(), Qt::Alignment(mAlignment & ALIGNMENT_MASK));
}

QRect cTextDisplay::DocumentRect() const
{
    QRect rect = contentsRect().adjusted(mMargin, mMargin, -mMargin, -mMargin);
    if (mIndent > 0)
    {
        const Qt::Alignment alignment = VisualAlignment();
        if (alignment & Qt::AlignLeft)
        {
            rect.setLeft(rect.left() + mIndent);
        }
        if (alignment & Qt::AlignRight)
        {
            rect.setRight(rect.right() - mIndent);
        }
        if (alignment & Qt::AlignTop)
        {
            rect.setTop(rect.top() + mIndent);
        }
        if (alignment & Qt::AlignBottom)
        {
            rect.setBottom(rect.bottom() - mIndent);
        }
    }
    return rect;
}

QSize cTextDisplay::SizeForWidth(int Width) const
{
    if (minimumWidth() > 0 && minimumWidth() > Width)
    {
        Width = minimumWidth();
    }
    int horizontalExtra = 2 * mMargin;
    int verticalExtra = horizontalExtra;
    const Qt::Alignment alignment = VisualAlignment();
    if (mIndent > 0)
    {
        if (alignment & (Qt::AlignLeft | Qt::AlignRight))
        {
            horizontalExtra += mIndent;
        }
        if (alignment & (Qt::AlignTop | Qt::AlignBottom))
        {
            verticalExtra += mIndent;
        }
    }
    const QMargins margins = contentsMargins();
    const int available = (Width < 0 ? LARGE_EXTENT : Width) - margins.left() - margins.right() - horizontalExtra;
    const int flags = int(alignment) & ~(Qt::AlignHCenter | Qt::AlignVCenter);
    const QRect bounds = QFontMetrics(mFontStyle.GetFont(), const_cast<cTextDisplay*>(this))
                             .boundingRect(QRect(0, 0, available, LARGE_EXTENT), flags, mText);
    return QSize(qMax(minimumWidth(), bounds.width() + horizontalExtra + margins.left() + margins.right()),
                 qMax(minimumHeight(), bounds.height() + verticalExtra + margins.top() + margins.bottom()));
}

QSize cTextDisplay::minimumSizeHint() const
{
    if (mSizeHintsValid && sizePolicy() == mSizeHintPolicy)
    {
        return mMinimumSizeHint;
    }
    const_cast<cTextDisplay*>(this)->ensurePolished();
    mSizeHintsValid = true;
    mSizeHint = SizeForWidth(-1);
    mMinimumSizeHint =
        QSize(SizeForWidth(0).width(), qMin(SizeForWidth(QWIDGETSIZE_LIMIT).height(), mSizeHint.height()));
    mSizeHintPolicy = sizePolicy();
    return mMinimumSizeHint;
}

QSize cTextDisplay::sizeHint() const
{
    if (!mSizeHintsValid)
    {
        minimumSizeHint();
    }
    return mSizeHint;
}

int cTextDisplay::heightForWidth(int Width) const
{
    return SizeForWidth(Width).height();
}

void cTextDisplay::UpdatePixmap()
{
    mPixmapStale = true;
    if (width() != 0 && height() != 0)
    {
        cDrawingUtility::Update(this);
    }
}

void cTextDisplay::resizeEvent(QResizeEvent*)
{
    // Qt repeats resize events of hidden widgets it renders; only a new size
    // needs a new rendering.
    if (mPixmap.isNull() || mPixmap.size() != size())
    {
        UpdatePixmap();
    }
}

void cTextDisplay::paintEvent(QPaintEvent*)
{
    if (mPixmapStale)
    {
        ++mRenderCount;
        mPixmap = CreatePixmap();
        mPixmapStale = false;
    }
    if (!mPixmap.isNull())
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, mPixmap);
    }
}

QPixmap cTextDisplay::CreatePixmap()
{
    const int w = width();
    const int h = height();
    if (w == 0 || h == 0)
    {
        return QPixmap();
    }
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    FillRoundedRect(painter, QRectF(0, 0, w, h), mCornerRadius, mBorderColour);
    FillRoundedRect(painter, QRectF(mBorderWidth, mBorderWidth, w - 2 * mBorderWidth, h - 2 * mBorderWidth),
                    mCornerRadius - mBorderWidth, mBackgroundColour);
    if (!mText.isEmpty())
    {
        QFont font = mFontStyle.GetFont();
        QRect rect = DocumentRect();
        if (mOrientation == Qt::Vertical)
        {
            painter.translate(w, 0);
            painter.rotate(90);
            rect = QRect(0, 0, rect.height(), rect.width());
            font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
        }
        painter.setFont(font);
        painter.setPen(mActive ? mActiveColour : mFontStyle.GetColour());
        painter.drawText(rect, int(QStyle::visualAlignment(layoutDirection(), Qt::Alignment(mAlignment))) | mWrapMode,
                         mText);
    }
    return pixmap;
}
