#include "QtGUIComponents/Widgets/BankWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TestMain.h"
#include "TouchScreen/Core/QZTScreenScaling.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace
{
constexpr int UNLIMITED = 16777215;

// Restores the factor whatever a test set.
class cScalingFactor
{
public:
    explicit cScalingFactor(double Factor) { cScreenScaling::SetScalingFactor(Factor); }
    ~cScalingFactor() { cScreenScaling::SetScalingFactor(1.0); }
};
} // namespace

class tst_QZTScreenScaling : public QObject
{
    Q_OBJECT

private slots:
    void geometryRoundsHalvesAwayFromZero_data();
    void geometryRoundsHalvesAwayFromZero();
    void widgetSizesFollowTheirOwnRoundingRules();
    void unlimitedMaximumStaysUnlimited();
    void factorOneChangesNothing();
    void layoutsScaleMarginsSpacingAndNestedSpacers();
    void gridAndFormLayoutsScaleBothSpacings();
    void childrenScaleDeepestFirstAndSkipSelfScalingWidgets();
};

void tst_QZTScreenScaling::geometryRoundsHalvesAwayFromZero_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QRect>("scaled");
    QTest::newRow("1.5 halves go up") << 1.5 << QRect(5, 5, 15, 15) << QRect(8, 8, 23, 23);
    QTest::newRow("1.5 negative halves go down") << 1.5 << QRect(-5, -1, 1, 2) << QRect(-8, -2, 2, 3);
    QTest::newRow("1.25 main area") << 1.25 << QRect(0, 0, 790, 600) << QRect(0, 0, 988, 750);
    QTest::newRow("1.0 unchanged") << 1.0 << QRect(3, 4, 5, 6) << QRect(3, 4, 5, 6);
}

void tst_QZTScreenScaling::geometryRoundsHalvesAwayFromZero()
{
    QFETCH(double, factor);
    QFETCH(QRect, design);
    QFETCH(QRect, scaled);
    cScalingFactor scaling(factor);
    QCOMPARE(cQZTScreenScaling::GetScaledGeometry(design.x(), design.y(), design.width(), design.height()), scaled);
    QCOMPARE(cQZTScreenScaling::GetScaledGeometry(design), scaled);
}

void tst_QZTScreenScaling::widgetSizesFollowTheirOwnRoundingRules()
{
    cScalingFactor scaling(1.5);
    QWidget widget;
    widget.setGeometry(5, 5, 15, 15);
    widget.setMinimumSize(5, 5);
    widget.setMaximumSize(5, 100);
    widget.setBaseSize(3, 3);
    // The geometry is read before the limits change.
    widget.setGeometry(5, 5, 15, 15);
    cQZTScreenScaling::ScaleWidget(&widget);
    QCOMPARE(widget.pos(), QPoint(8, 8));
    QCOMPARE(widget.minimumSize(), QSize(8, 8));
    QCOMPARE(widget.maximumSize(), QSize(7, 150));
    QCOMPARE(widget.baseSize(), QSize(5, 5));
}

void tst_QZTScreenScaling::unlimitedMaximumStaysUnlimited()
{
    cScalingFactor scaling(1.5);
    QWidget widget;
    widget.setMaximumHeight(400);
    cQZTScreenScaling::ScaleWidget(&widget);
    QCOMPARE(widget.maximumWidth(), UNLIMITED);
    QCOMPARE(widget.maximumHeight(), 600);
}

void tst_QZTScreenScaling::factorOneChangesNothing()
{
    cScalingFactor scaling(1.0);
    QWidget widget;
    widget.setGeometry(5, 5, 15, 15);
    widget.setMaximumSize(5, 5);
    QHBoxLayout* layout = new QHBoxLayout(&widget);
    layout->setContentsMargins(5, 5, 5, 5);
    QWidget* child = new QWidget(&widget);
    child->setGeometry(1, 1, 3, 3);
    cQZTScreenScaling::ScaleWidget(&widget);
    cQZTScreenScaling::ScaleWidgetUIChildren(&widget);
    cQZTScreenScaling::ScaleLayout(layout);
    QCOMPARE(widget.maximumSize(), QSize(5, 5));
    QCOMPARE(layout->contentsMargins(), QMargins(5, 5, 5, 5));
    QCOMPARE(child->geometry(), QRect(1, 1, 3, 3));
}

void tst_QZTScreenScaling::layoutsScaleMarginsSpacingAndNestedSpacers()
{
    cScalingFactor scaling(1.5);
    QWidget widget;
    QVBoxLayout* outer = new QVBoxLayout(&widget);
    outer->setContentsMargins(5, 5, 5, 5);
    outer->setSpacing(3);
    QWidget* item = new QWidget(&widget);
    item->setMinimumSize(10, 10);
    outer->addWidget(item);
    QHBoxLayout* inner = new QHBoxLayout();
    inner->setContentsMargins(1, 2, 3, 4);
    outer->addLayout(inner);
    QSpacerItem* spacer = new QSpacerItem(11, 5, QSizePolicy::Expanding, QSizePolicy::Fixed);
    inner->addSpacerItem(spacer);

    cQZTScreenScaling::ScaleLayout(outer);
    QCOMPARE(outer->contentsMargins(), QMargins(7, 7, 7, 7));
    QCOMPARE(outer->spacing(), 4);
    QCOMPARE(inner->contentsMargins(), QMargins(1, 3, 4, 6));
    QCOMPARE(spacer->sizeHint(), QSize(16, 7));
    QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // Widgets are scaled as widgets, not by their layout.
    QCOMPARE(item->minimumSize(), QSize(10, 10));
}

void tst_QZTScreenScaling::gridAndFormLayoutsScaleBothSpacings()
{
    cScalingFactor scaling(1.5);
    QWidget gridHost;
    QGridLayout* grid = new QGridLayout(&gridHost);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(3);
    cQZTScreenScaling::ScaleLayout(grid);
    QCOMPARE(grid->horizontalSpacing(), 7);
    QCOMPARE(grid->verticalSpacing(), 4);

    QWidget formHost;
    QFormLayout* form = new QFormLayout(&formHost);
    form->setHorizontalSpacing(9);
    form->setVerticalSpacing(1);
    cQZTScreenScaling::ScaleLayout(form);
    QCOMPARE(form->horizontalSpacing(), 13);
    QCOMPARE(form->verticalSpacing(), 1);
}

void tst_QZTScreenScaling::childrenScaleDeepestFirstAndSkipSelfScalingWidgets()
{
    cScalingFactor scaling(2.0);
    QWidget form;
    form.setGeometry(0, 0, 100, 100);
    QWidget* panel = new QWidget(&form);
    panel->setGeometry(10, 10, 40, 40);
    QWidget* button = new QWidget(panel);
    button->setGeometry(1, 2, 3, 4);
    cBankWidget* bank = new cBankWidget(&form);
    bank->setGeometry(50, 50, 20, 20);
    QWidget* inBank = new QWidget(bank);
    inBank->setGeometry(1, 1, 5, 5);

    cQZTScreenScaling::ScaleWidgetUIChildren(&form);
    QCOMPARE(form.geometry(), QRect(0, 0, 100, 100));
    QCOMPARE(panel->geometry(), QRect(20, 20, 80, 80));
    QCOMPARE(button->geometry(), QRect(2, 4, 6, 8));
    QCOMPARE(bank->geometry(), QRect(50, 50, 20, 20));
    QCOMPARE(inBank->geometry(), QRect(1, 1, 5, 5));
    cQZTScreenScaling::ScaleWidget(bank);
    QCOMPARE(bank->geometry(), QRect(50, 50, 20, 20));
}

CZ_TEST_MAIN(tst_QZTScreenScaling)
#include "tst_QZTScreenScaling.moc"
