#pragma once

#include <QPixmap>
#include <QWidget>

// The base of touch-screen toolbars: a background pixmap that a derived
// toolbar draws in CreatePixmaps, made again on the next paint after a resize
// or after the toolbar marks it out of date.
class cToolbarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cToolbarWidget(QWidget* parent);

    void SetPixmapsOutOfDate();
    bool ArePixmapsOutOfDate() const { return mPixmapsOutOfDate; }
    const QPixmap& GetBackgroundPixmap() const { return mBackgroundPixmap; }

protected:
    // Draws the background pixmap for the current size; the base leaves it transparent.
    virtual void CreatePixmaps();
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QPixmap mBackgroundPixmap;

private:
    bool mPixmapsOutOfDate = true;
};
