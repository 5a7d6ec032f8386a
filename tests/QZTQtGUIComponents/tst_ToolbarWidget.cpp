#include "QZTQtGUIComponents/ToolbarWidget.h"

#include "TestMain.h"

namespace
{
// Draws its background in one colour and counts the drawings.
class cCountingToolbar : public cToolbarWidget
{
public:
    cCountingToolbar() : cToolbarWidget(nullptr) {}

    int mCreated = 0;

protected:
    void CreatePixmaps() override
    {
        ++mCreated;
        mBackgroundPixmap = QPixmap(size());
        mBackgroundPixmap.fill(QColor(10, 20, 30));
    }
};
} // namespace

class tst_ToolbarWidget : public QObject
{
    Q_OBJECT

private slots:
    void pixmapsAreMadeOnlyWhenOutOfDate()
    {
        cCountingToolbar toolbar;
        toolbar.resize(40, 20);
        toolbar.show();
        QImage image = toolbar.grab().toImage();
        QCOMPARE(toolbar.mCreated, 1);
        QCOMPARE(image.pixelColor(5, 5), QColor(10, 20, 30));
        toolbar.grab();
        QCOMPARE(toolbar.mCreated, 1);
        QVERIFY(!toolbar.ArePixmapsOutOfDate());
        toolbar.resize(60, 20);
        QVERIFY(toolbar.ArePixmapsOutOfDate());
        image = toolbar.grab().toImage();
        QCOMPARE(toolbar.mCreated, 2);
        QCOMPARE(image.pixelColor(55, 5), QColor(10, 20, 30));
        toolbar.SetPixmapsOutOfDate();
        toolbar.grab();
        QCOMPARE(toolbar.mCreated, 3);
    }
};

CZ_TEST_MAIN(tst_ToolbarWidget)
#include "tst_ToolbarWidget.moc"
