#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QImage>
#include <QString>

// The background panel of forms and popups: an image the graphics factory
// draws for a style name, optionally with a title.
class cStyledPanel : public cSquishableWidget
{
    Q_OBJECT

public:
    explicit cStyledPanel(QWidget* parent = nullptr);

    // A name holding "TITLE" shows the title, one also holding "SIDE" runs it
    // up the left edge.
    void SetStyle(const QString& Style, bool Repaint);
    const QString& GetStyle() const { return mStyle; }
    void SetTitle(const QString& Text, UBYTE Size, Qt::Orientation Orientation, Qt::Alignment Alignment);
    void SetTitleMargin(UBYTE Margin);
    void SetTitleYOffset(UBYTE Offset);
    void SetFont(sFontStyle Style, bool Repaint);
    void SetBackground(QColor Colour);
    void SetForeground(QColor Colour);
    void SetBackground(QString ImageFile);
    void SetOpaque();
    bool IsTitleShown() const { return mTitleShown; }
    bool IsSideTitle() const { return mSideTitle; }
    const QString& GetTitle() const { return mTitle; }
    // The height of a title across the top (the width of one up the side).
    int GetTitleSize() const { return mTitleSize; }

    static QString ConstructCustomPanelStyle(QString Base, QColor Background, QColor Foreground, QString Image);

    Q_INVOKABLE void UpdateTitle();

signals:
    void ExternalCloseWasRequest(QPoint Point);

public slots:
    void ExternalCloseRequest(QPoint Point) { emit ExternalCloseWasRequest(Point); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MarkStale(bool Repaint);
    void RebuildCustomStyle();

    QString mStyle = QStringLiteral("DEFAULT");
    QString mBaseStyle = QStringLiteral("DEFAULT");
    sFontStyle mTitleFontStyle;
    bool mTitleShown = false;
    bool mSideTitle = false;
    QString mTitle = QStringLiteral("Title");
    int mTitleSize = 40;
    UBYTE mTitleMargin = 10;
    UBYTE mTitleYOffset = 0;
    Qt::Orientation mTitleOrientation = Qt::Horizontal;
    Qt::Alignment mTitleAlignment = Qt::AlignCenter;
    QColor mForegroundColour;
    QColor mBackgroundColour;
    QString mBackgroundImage;
    QImage mPanelImage;
    bool mStale = true;
};
