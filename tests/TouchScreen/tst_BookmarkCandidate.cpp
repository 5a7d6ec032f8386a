#include "TestMain.h"
#include "TouchScreen/Core/BookmarkCandidate.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <memory>

namespace
{
using Candidates = QList<sBookmarkCandidate>;

sBookmarkCandidate Candidate(const QString& Path, const QString& Name)
{
    sBookmarkCandidate candidate;
    candidate.mPath = Path;
    candidate.mObjectName = Name;
    return candidate;
}

// What a placed candidate comes back as: path, name and rectangle.
QStringList Describe(const Candidates& Placed)
{
    QStringList described;
    for (const sBookmarkCandidate& candidate : Placed)
    {
        const QRect r = candidate.mGeometry;
        described.append(QStringLiteral("%1|%2|%3,%4,%5,%6")
                             .arg(candidate.mPath, candidate.mObjectName)
                             .arg(r.x())
                             .arg(r.y())
                             .arg(r.width())
                             .arg(r.height()));
    }
    return described;
}

QWidget* Child(QWidget* Parent, const QString& Name, QRect Geometry)
{
    QWidget* widget = new QWidget(Parent);
    widget->setObjectName(Name);
    widget->setGeometry(Geometry);
    return widget;
}

QQuickItem* Item(QQuickItem* Parent, const QString& Name, QRectF Geometry)
{
    QQuickItem* item = new QQuickItem(Parent);
    item->setObjectName(Name);
    item->setPosition(Geometry.topLeft());
    item->setSize(Geometry.size());
    return item;
}
} // namespace

class tst_BookmarkCandidate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void widgetsInsideTheGrownAreaArePlaced_data();
    void widgetsInsideTheGrownAreaArePlaced();
    void qmlWidthsCountWithTheirAllowance_data();
    void qmlWidthsCountWithTheirAllowance();
    void aNameShownTwiceGivesTheCandidateAgainWithoutPath();
    void widgetMatchesComeBeforeQmlMatches();
    void hiddenAndNamelessThingsNeverMatch();
    void withoutRootsNothingIsPlaced();
    void namedItemsAreCollectedInPreOrderBelowHiddenOnes();

private:
    std::unique_ptr<QWidget> mRoot;
    std::unique_ptr<QQuickWindow> mWindow;
    QRect mArea;
};

void tst_BookmarkCandidate::initTestCase()
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
}

void tst_BookmarkCandidate::init()
{
    mRoot = std::make_unique<QWidget>();
    mRoot->setGeometry(0, 0, 300, 200);
    mRoot->show();
    QVERIFY(QTest::qWaitForWindowExposed(mRoot.get()));
    mArea = QRect(mRoot->mapToGlobal(QPoint(0, 0)) + QPoint(50, 50), QSize(100, 100));
    mWindow = std::make_unique<QQuickWindow>();
    mWindow->resize(300, 200);
}

void tst_BookmarkCandidate::cleanup()
{
    mWindow.reset();
    mRoot.reset();
}

void tst_BookmarkCandidate::widgetsInsideTheGrownAreaArePlaced_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("placed");
    // The area is (50, 50, 100, 100) of the root; grown by 5 it spans 45 to 155.
    QTest::newRow("flush with the area") << QRect(50, 50, 100, 100) << true;
    QTest::newRow("inside the growth") << QRect(46, 46, 108, 108) << true;
    QTest::newRow("touching the grown left edge") << QRect(45, 60, 10, 10) << false;
    QTest::newRow("touching the grown bottom edge") << QRect(60, 145, 10, 10) << false;
    QTest::newRow("crossing the grown right edge") << QRect(150, 60, 10, 10) << false;
    QTest::newRow("outside") << QRect(200, 10, 10, 10) << false;
}

void tst_BookmarkCandidate::widgetsInsideTheGrownAreaArePlaced()
{
    QFETCH(QRect, geometry);
    QFETCH(bool, placed);
    QWidget* target = Child(mRoot.get(), QStringLiteral("Target"), geometry);
    target->show();
    const Candidates result = sBookmarkCandidate::PositionVisibleCandidates(
        {Candidate(QStringLiteral("Delay"), QStringLiteral("Target"))}, mArea, mRoot.get(), nullptr);
    QCOMPARE(result.size(), placed ? 1 : 0);
    if (placed)
    {
        QCOMPARE(result.first().mGeometry, QRect(mRoot->mapToGlobal(geometry.topLeft()), geometry.size()));
        QCOMPARE(result.first().mPath, QStringLiteral("Delay"));
    }
}

void tst_BookmarkCandidate::qmlWidthsCountWithTheirAllowance_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("placedWidth");
    QTest::newRow("99.7") << 99.7 << 100;
    QTest::newRow("99.2 rounds the half up") << 99.2 << 100;
    QTest::newRow("99.1") << 99.1 << 99;
}

void tst_BookmarkCandidate::qmlWidthsCountWithTheirAllowance()
{
    QFETCH(double, width);
    QFETCH(int, placedWidth);
    QQuickItem* panel = Item(mWindow->contentItem(), QString(), QRectF(40, 40, 200, 200));
    Item(panel, QStringLiteral("Tab"), QRectF(10.5, 20.4, width, 30.5));
    const Candidates result =
        sBookmarkCandidate::PositionVisibleCandidates({Candidate(QStringLiteral("Config"), QStringLiteral("Tab"))},
                                                      QRect(45, 45, 160, 160), nullptr, mWindow->contentItem());
    QCOMPARE(Describe(result), QStringList{QStringLiteral("Config|Tab|51,60,%1,31").arg(placedWidth)});
}

void tst_BookmarkCandidate::aNameShownTwiceGivesTheCandidateAgainWithoutPath()
{
    Child(mRoot.get(), QStringLiteral("Gang"), QRect(60, 60, 10, 10))->show();
    Child(mRoot.get(), QStringLiteral("Gang"), QRect(80, 60, 10, 10))->show();
    const Candidates result = sBookmarkCandidate::PositionVisibleCandidates(
        {Candidate(QStringLiteral("Gang1"), QStringLiteral("Gang"))}, mArea, mRoot.get(), nullptr);
    QCOMPARE(result.size(), 2);
    QCOMPARE(result.at(0).mPath, QStringLiteral("Gang1"));
    QCOMPARE(result.at(1).mPath, QString());
    QCOMPARE(result.at(1).mGeometry.topLeft(), mRoot->mapToGlobal(QPoint(80, 60)));
}

void tst_BookmarkCandidate::widgetMatchesComeBeforeQmlMatches()
{
    // The QML scene's coordinates are chosen to overlap the widget area.
    const QPoint origin = mArea.topLeft();
    Item(mWindow->contentItem(), QStringLiteral("Quick"), QRectF(origin.x() + 10, origin.y() + 10, 20, 20));
    Child(mRoot.get(), QStringLiteral("Widget"), QRect(60, 60, 10, 10))->show();
    const Candidates result =
        sBookmarkCandidate::PositionVisibleCandidates({Candidate(QStringLiteral("q"), QStringLiteral("Quick")),
                                                       Candidate(QStringLiteral("w"), QStringLiteral("Widget")),
                                                       Candidate(QStringLiteral("none"), QStringLiteral("Missing"))},
                                                      mArea, mRoot.get(), mWindow->contentItem());
    QCOMPARE(result.size(), 2);
    QCOMPARE(result.at(0).mObjectName, QStringLiteral("Widget"));
    QCOMPARE(result.at(1).mObjectName, QStringLiteral("Quick"));
}

void tst_BookmarkCandidate::hiddenAndNamelessThingsNeverMatch()
{
    QWidget* hidden = Child(mRoot.get(), QStringLiteral("Hidden"), QRect(60, 60, 10, 10));
    hidden->hide();
    Child(mRoot.get(), QString(), QRect(60, 60, 10, 10))->show();
    const QPoint origin = mArea.topLeft();
    QQuickItem* hiddenItem =
        Item(mWindow->contentItem(), QStringLiteral("HiddenItem"), QRectF(origin.x() + 10, origin.y() + 10, 20, 20));
    hiddenItem->setVisible(false);
    const Candidates result = sBookmarkCandidate::PositionVisibleCandidates(
        {Candidate(QStringLiteral("a"), QStringLiteral("Hidden")), Candidate(QStringLiteral("b"), QString()),
         Candidate(QStringLiteral("c"), QStringLiteral("HiddenItem"))},
        mArea, mRoot.get(), mWindow->contentItem());
    QVERIFY(result.isEmpty());
}

void tst_BookmarkCandidate::withoutRootsNothingIsPlaced()
{
    Child(mRoot.get(), QStringLiteral("Target"), QRect(60, 60, 10, 10))->show();
    QVERIFY(sBookmarkCandidate::PositionVisibleCandidates({Candidate(QStringLiteral("a"), QStringLiteral("Target"))},
                                                          mArea, nullptr, nullptr)
                .isEmpty());
}

void tst_BookmarkCandidate::namedItemsAreCollectedInPreOrderBelowHiddenOnes()
{
    QQuickItem* root = Item(mWindow->contentItem(), QStringLiteral("Root"), QRectF(0, 0, 10, 10));
    QQuickItem* hidden = Item(root, QStringLiteral("Hidden"), QRectF(0, 0, 10, 10));
    hidden->setVisible(false);
    Item(hidden, QStringLiteral("UnderHidden"), QRectF(0, 0, 10, 10));
    QQuickItem* nameless = Item(root, QString(), QRectF(0, 0, 10, 10));
    Item(nameless, QStringLiteral("UnderNameless"), QRectF(0, 0, 10, 10));
    Item(root, QStringLiteral("Last"), QRectF(0, 0, 10, 10));
    QList<QQuickItem*> items;
    sBookmarkCandidate::GetVisibleNamedQQuickItems(root, items);
    QStringList names;
    for (const QQuickItem* item : qAsConst(items))
    {
        names.append(item->objectName());
    }
    // An item under a hidden parent is itself invisible.
    QCOMPARE(names, (QStringList{"Root", "UnderNameless", "Last"}));
}

CZ_TEST_MAIN(tst_BookmarkCandidate)
#include "tst_BookmarkCandidate.moc"
