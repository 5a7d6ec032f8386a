#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QPixmap>

#include <atomic>

// The text label of the touch screens. Sized like a plain-text QLabel, but
// its background, border and text are rendered into a cached pixmap that is
// rebuilt only when something visible changed. Texts are never read as rich
// text, since many are names users typed.
class cTextDisplay : public cSquishableWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText WRITE SetText)

public:
    explicit cTextDisplay(QWidget* parent = nullptr);
    cTextDisplay(const QString& Text, const sFontStyle& FontStyle, QWidget* parent = nullptr);

    QString GetText() const { return mText; }
    const sFontStyle& GetFontStyle() const { return mFontStyle; }
    void SetFontStyle(const sFontStyle& FontStyle);
    void SetActiveColour(QColor Colour);
    bool IsActive() const { return mActive; }
    void SetAlignment(Qt::Alignment Flags);
    Qt::Alignment Alignment() const { return Qt::Alignment(mAlignment & ALIGNMENT_MASK); }
    void SetTextOrientation(Qt::Orientation Orientation);
    Qt::Orientation GetTextOrientation() const { return mOrientation; }
    void SetIndent(short Indent);
    short Indent() const { return mIndent; }
    void SetMargin(int Margin);
    int Margin() const { return mMargin; }
    // Takes effect at the next rendering.
    void SetTextWrapMode(Qt::TextFlag WrapMode) { mWrapMode = WrapMode; }
    void SetBorderWidth(int Width);
    void SetBackground(QColor Colour);
    void SetBorderColour(QColor Colour);
    void SetCornerRadius(int Radius);

    // Renderings of all displays so far, for the benchmark.
    static int GetRenderCount() { return mRenderCount.load(); }

    QSize contentSize() const;
    int GetAscent() const;
    QRect DocumentRect() const;
    QSize SizeForWidth(int Width) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int Width) const override;

signals:
    void UpdateVisuals();
    void CallSetVisible(bool Visible);

public slots:
    void TextChanged(QString Text);
    void SetText(QString Text);
    void SetActive(bool Active);
    // Any thread.
    void ThreadSafeSetVisible(bool Visible) { emit CallSetVisible(Visible); }

protected:
    virtual QPixmap CreatePixmap();
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void UpdateLabel();
    void UpdatePixmap();

private:
    static constexpr int ALIGNMENT_MASK = 0x1FF;
    static inline std::atomic<int> mRenderCount{0};

    void Construct(const QString& Text, const sFontStyle& FontStyle);
    void Invalidate();
    void UpdateOpacity();
    Qt::Alignment VisualAlignment() const;

    QString mText;
    sFontStyle mFontStyle;
    QColor mActiveColour{255, 165, 0};
    bool mActive = false;
    QColor mBackgroundColour{0, 0, 0, 0};
    QColor mBorderColour{0, 0, 0, 0};
    int mCornerRadius = 0;
    int mBorderWidth = 1;
    QPixmap mPixmap;
    bool mPixmapStale = false;
    int mAlignment = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextExpandTabs;
    short mIndent = -1;
    Qt::Orientation mOrientation = Qt::Horizontal;
    int mMargin = 0;
    mutable QSize mMinimumSizeHint{-1, -1};
    mutable QSize mSizeHint{-1, -1};
    mutable bool mSizeHintsValid = false;
    mutable QSizePolicy mSizeHintPolicy;
    int mWrapMode = Qt::TextWordWrap;
};
