#include "QZTCommon/QQmlObjectListModel.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QAbstractItemModelTester>
#include <QJSEngine>
#include <QPointer>

class cListItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ GetName WRITE SetName NOTIFY NameChanged)
    Q_PROPERTY(QString key READ GetKey WRITE SetKey NOTIFY KeyChanged)
    Q_PROPERTY(int level READ GetLevel WRITE SetLevel NOTIFY LevelChanged)

public:
    explicit cListItem(const QString& name = QString(), QObject* parent = nullptr) : QObject(parent), mName(name) {}

    QString GetName() const { return mName; }
    void SetName(const QString& name)
    {
        if (name != mName)
        {
            mName = name;
            emit NameChanged();
        }
    }
    QString GetKey() const { return mKey; }
    void SetKey(const QString& key)
    {
        if (key != mKey)
        {
            mKey = key;
            emit KeyChanged();
        }
    }
    int GetLevel() const { return mLevel; }
    void SetLevel(int level)
    {
        if (level != mLevel)
        {
            mLevel = level;
            emit LevelChanged();
        }
    }

signals:
    void NameChanged();
    void KeyChanged();
    void LevelChanged();

private:
    QString mName;
    QString mKey;
    int mLevel = 0;
};

// A class with a property whose name QML reserves.
class cIndexedItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int index MEMBER mIndex)
    Q_PROPERTY(int after MEMBER mAfter)

public:
    int mIndex = 0;
    int mAfter = 0;
};

using cModel = QQmlObjectListModel<cListItem>;

class tst_QQmlObjectListModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rolesAreThePropertiesOfTheItemClass();
    void reservedPropertyNamesGetNoRole();
    void appendPrependAndInsertPlaceRows();
    void foreignObjectsAreIgnored();
    void invalidRowsAreRefused_data();
    void invalidRowsAreRefused();
    void moveReordersRows_data();
    void moveReordersRows();
    void removeOutOfRangeChangesNothing();
    void firstAndLastOfEmptyModelAreNull();
    void dataAndSetDataGoThroughProperties();
    void propertyChangesBecomeDataChanged();
    void uidIndexFollowsTheUidProperty();
    void removedItemsOwnedByTheModelAreDeletedLater();
    void clearEmptiesTheModel();
    void scriptFunctionsMapOverTheItems();
    void validParentHasNoRows();

private:
    cModel* mModel = nullptr;
    QAbstractItemModelTester* mTester = nullptr;
};

void tst_QQmlObjectListModel::init()
{
    mModel = new cModel(nullptr, "name", "key");
    mTester = new QAbstractItemModelTester(mModel, QAbstractItemModelTester::FailureReportingMode::QtTest, mModel);
}

void tst_QQmlObjectListModel::cleanup()
{
    delete mModel;
    mModel = nullptr;
}

void tst_QQmlObjectListModel::rolesAreThePropertiesOfTheItemClass()
{
    const QHash<int, QByteArray> roles = mModel->roleNames();
    QCOMPARE(roles.value(Qt::DisplayRole), QByteArray("display"));
    QCOMPARE(roles.value(Qt::UserRole), QByteArray("qtObject"));
    QCOMPARE(roles.value(Qt::UserRole + 1), QByteArray("objectName"));
    QCOMPARE(roles.value(Qt::UserRole + 2), QByteArray("name"));
    QCOMPARE(roles.value(Qt::UserRole + 4), QByteArray("level"));
    QCOMPARE(mModel->roleForName("level"), Qt::UserRole + 4);
    QCOMPARE(mModel->roleForName("missing"), -1);

    cModel withoutDisplay;
    QVERIFY(!withoutDisplay.roleNames().contains(Qt::DisplayRole));
}

void tst_QQmlObjectListModel::reservedPropertyNamesGetNoRole()
{
    QTest::ignoreMessage(QtWarningMsg, "Can't have index as a role name in QQmlObjectListModel<cIndexedItem>");
    QQmlObjectListModel<cIndexedItem> model;
    QCOMPARE(model.roleForName("index"), -1);
    // The skipped property still uses up its number.
    QCOMPARE(model.roleForName("after"), Qt::UserRole + 3);
}

void tst_QQmlObjectListModel::appendPrependAndInsertPlaceRows()
{
    QSignalSpy count(mModel, &QQmlObjectListModelBase::countChanged);
    auto* b = new cListItem("b");
    auto* a = new cListItem("a");
    auto* c = new cListItem("c");
    mModel->append(b);
    mModel->prepend(a);
    mModel->insert(2, c);
    mModel->append(new cListItem("b"));
    QCOMPARE(mModel->count(), 4);
    QCOMPARE(mModel->property("count").toInt(), 4);
    QCOMPARE(count.count(), 4);
    QCOMPARE(mModel->get(0), a);
    QCOMPARE(mModel->get(1), b);
    QCOMPARE(mModel->getFirst(), a);
    QCOMPARE(mModel->indexOf(c), 2);
    QVERIFY(mModel->contains(b));
    QCOMPARE(b->parent(), mModel);
    QCOMPARE(mModel->toVarArray().size(), 4);
    QCOMPARE(mModel->toVarArray().at(2).value<cListItem*>(), c);
}

void tst_QQmlObjectListModel::foreignObjectsAreIgnored()
{
    QSignalSpy count(mModel, &QQmlObjectListModelBase::countChanged);
    QObject foreign;
    mModel->append(&foreign);
    mModel->append(nullptr);
    mModel->remove(&foreign);
    QCOMPARE(mModel->count(), 0);
    QCOMPARE(count.count(), 0);
    QVERIFY(!mModel->contains(&foreign));
    QCOMPARE(mModel->indexOf(&foreign), -1);
}

void tst_QQmlObjectListModel::invalidRowsAreRefused_data()
{
    QTest::addColumn<bool>("isMove");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("insert below 0") << false << -1 << 0;
    QTest::newRow("insert past the end") << false << 4 << 0;
    QTest::newRow("move from below 0") << true << -1 << 1;
    QTest::newRow("move from past the end") << true << 3 << 0;
    QTest::newRow("move to below 0") << true << 1 << -1;
    QTest::newRow("move to past the end") << true << 0 << 4;
}

void tst_QQmlObjectListModel::invalidRowsAreRefused()
{
    QFETCH(bool, isMove);
    QFETCH(int, first);
    QFETCH(int, second);
    cTraceCapture traces;
    for (const char* name : {"a", "b", "c"})
    {
        mModel->append(new cListItem(name));
    }
    const QList<cListItem*> before = mModel->toList();
    auto* extra = new cListItem("extra", this);
    if (isMove)
    {
        mModel->move(first, second);
    }
    else
    {
        mModel->insert(first, extra);
    }
    QCOMPARE(mModel->toList(), before);
    QCOMPARE(traces.Errors().size(), 1);
    delete extra;
}

void tst_QQmlObjectListModel::moveReordersRows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("order");
    QTest::newRow("first to the end") << 0 << 3 << "bca";
    QTest::newRow("last to the front") << 2 << 0 << "cab";
    QTest::newRow("middle up") << 1 << 0 << "bac";
    QTest::newRow("just below itself") << 0 << 1 << "abc";
    QTest::newRow("onto itself") << 1 << 1 << "abc";
}

void tst_QQmlObjectListModel::moveReordersRows()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, order);
    for (const char* name : {"a", "b", "c"})
    {
        mModel->append(new cListItem(name));
    }
    QSignalSpy count(mModel, &QQmlObjectListModelBase::countChanged);
    mModel->move(from, to);
    QString names;
    for (cListItem* item : mModel->toList())
    {
        names += item->GetName();
    }
    QCOMPARE(names, order);
    QCOMPARE(count.count(), 0);
}

void tst_QQmlObjectListModel::removeOutOfRangeChangesNothing()
{
    for (const char* name : {"a", "b", "c"})
    {
        mModel->append(new cListItem(name));
    }
    cListItem outsider;
    mModel->remove(5);
    mModel->remove(-1);
    mModel->remove(&outsider);
    QCOMPARE(mModel->count(), 3);
    mModel->remove(1);
    QCOMPARE(mModel->count(), 2);
    QCOMPARE(mModel->getLast()->property("name").toString(), QStringLiteral("c"));
}

void tst_QQmlObjectListModel::firstAndLastOfEmptyModelAreNull()
{
    QCOMPARE(mModel->getFirst(), nullptr);
    QCOMPARE(mModel->getLast(), nullptr);
    QCOMPARE(mModel->get(0), nullptr);
    QVERIFY(mModel->isEmpty());
}

void tst_QQmlObjectListModel::dataAndSetDataGoThroughProperties()
{
    auto* item = new cListItem("first");
    mModel->append(item);
    const QModelIndex row = mModel->index(0, 0);
    QCOMPARE(mModel->data(row, Qt::DisplayRole).toString(), QStringLiteral("first"));
    QCOMPARE(mModel->data(row, Qt::UserRole).value<QObject*>(), item);
    QVERIFY(!mModel->data(row, Qt::UserRole + 99).isValid());
    QVERIFY(!mModel->data(mModel->index(1, 0), Qt::DisplayRole).isValid());

    QVERIFY(mModel->setData(row, 7, mModel->roleForName("level")));
    QCOMPARE(item->GetLevel(), 7);
    QVERIFY(mModel->setData(row, QStringLiteral("renamed"), Qt::DisplayRole));
    QCOMPARE(item->GetName(), QStringLiteral("renamed"));
    QVERIFY(!mModel->setData(row, QVariant::fromValue<QObject*>(nullptr), Qt::UserRole));
    QVERIFY(!mModel->setData(row, 1, Qt::UserRole + 99));
}

void tst_QQmlObjectListModel::propertyChangesBecomeDataChanged()
{
    auto* item = new cListItem("x");
    mModel->append(new cListItem("other"));
    mModel->append(item);
    QSignalSpy changed(mModel, &QAbstractItemModel::dataChanged);
    item->SetName("y");
    item->SetLevel(3);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    const auto nameRoles = changed.at(0).at(2).value<QVector<int>>();
    QCOMPARE(nameRoles, (QVector<int>{mModel->roleForName("name"), Qt::DisplayRole}));
    const auto levelRoles = changed.at(1).at(2).value<QVector<int>>();
    QCOMPARE(levelRoles, QVector<int>{mModel->roleForName("level")});

    // A removed item no longer reports.
    mModel->remove(item);
    changed.clear();
    QPointer<cListItem> removed(item);
    if (removed)
    {
        removed->SetLevel(9);
    }
    QCOMPARE(changed.count(), 0);
}

void tst_QQmlObjectListModel::uidIndexFollowsTheUidProperty()
{
    auto* item = new cListItem("x");
    item->SetKey("old");
    mModel->append(item);
    QCOMPARE(mModel->get(QStringLiteral("old")), item);
    item->SetKey("new");
    QCOMPARE(mModel->get(QStringLiteral("old")), nullptr);
    QCOMPARE(mModel->get(QStringLiteral("new")), item);
    mModel->remove(item);
    QCOMPARE(mModel->get(QStringLiteral("new")), nullptr);
}

void tst_QQmlObjectListModel::removedItemsOwnedByTheModelAreDeletedLater()
{
    QObject owner;
    QPointer<cListItem> kept(new cListItem("kept", &owner));
    QPointer<cListItem> adopted(new cListItem("adopted"));
    mModel->append(kept);
    mModel->append(adopted);
    QCOMPARE(kept->parent(), &owner);
    mModel->remove(adopted.data());
    mModel->remove(kept.data());
    QVERIFY(adopted);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!adopted);
    QVERIFY(kept);
}

void tst_QQmlObjectListModel::clearEmptiesTheModel()
{
    QSignalSpy count(mModel, &QQmlObjectListModelBase::countChanged);
    mModel->clear();
    QCOMPARE(count.count(), 0);
    mModel->append(new cListItem("a"));
    mModel->append(new cListItem("b"));
    mModel->clear();
    QCOMPARE(mModel->count(), 0);
    QCOMPARE(count.count(), 3);
    QCOMPARE(mModel->rowCount(), 0);
}

void tst_QQmlObjectListModel::scriptFunctionsMapOverTheItems()
{
    mModel->append(new cListItem("a"));
    mModel->append(new cListItem("b"));
    QJSEngine engine;
    engine.globalObject().setProperty("seen", engine.newArray());
    const QJSValue function = engine.evaluate("(function(item) { seen.push(item.name); })");
    mModel->map(function);
    QCOMPARE(engine.globalObject().property("seen").toVariant().toStringList(), (QStringList{"a", "b"}));
}

void tst_QQmlObjectListModel::validParentHasNoRows()
{
    mModel->append(new cListItem("a"));
    QCOMPARE(mModel->rowCount(mModel->index(0, 0)), 0);
    QCOMPARE(mModel->rowCount(), 1);
}

CZ_TEST_GUILESS_MAIN(tst_QQmlObjectListModel)
#include "tst_QQmlObjectListModel.moc"
