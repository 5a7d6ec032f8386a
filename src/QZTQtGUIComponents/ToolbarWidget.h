#pragma once

#include <QPixmap>
#include <QWidget>

// The base of the touch screen's toolbars: a subclass draws the background
// pixmap for the current size, which is painted behind the toolbar's widgets.
class cToolbarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cToolbarWidget(QWidget* parent);

    const QPixmap& GetBackgroundPixmap() const { return mBackground; }
    bool ArePixmapsOutOfDate() const { return mPixmapsOutOfDate; }

protected:
    // Called before painting whenever the size changed since the last call.
    virtual void CreatePixmaps() = 0;
    void SetBackgroundPixmap(const QPixmap& Background) { mBackground = Background; }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap mBackground;
    bool mPixmapsOutOfDate = true;
};
