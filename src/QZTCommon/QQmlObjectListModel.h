#pragma once

#include "QZTCommon/QQmlObjectListModelBase.h"
#include "TVNet/Core/Trace.h"

#include <QDebug>
#include <QHash>
#include <QJSEngine>
#include <QList>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>

// A list model over QObject items of one class T: every property of T is a
// role, so a QML delegate reads and edits the items' properties directly and
// sees their changes through the properties' notify signals.
template <class T> class QQmlObjectListModel : public QQmlObjectListModelBase
{
public:
    explicit QQmlObjectListModel(QObject* Parent = nullptr, const QByteArray& DisplayRole = QByteArray(),
                                 const QByteArray& UidRole = QByteArray())
        : QQmlObjectListModelBase(Parent), mUidRoleName(UidRole), mDisplayRoleName(DisplayRole),
          mMetaObject(T::staticMetaObject)
    {
        const int handlerIndex = metaObject()->indexOfMethod("onItemPropertyChanged()");
        mHandler = metaObject()->method(handlerIndex);
        if (!mDisplayRoleName.isEmpty())
        {
            mRoles.insert(Qt::DisplayRole, QByteArrayLiteral("display"));
        }
        mRoles.insert(Qt::UserRole, QByteArrayLiteral("qtObject"));
        for (int propertyIndex = 0; propertyIndex < mMetaObject.propertyCount(); ++propertyIndex)
        {
            const int role = Qt::UserRole + 1 + propertyIndex;
            const QMetaProperty property = mMetaObject.property(propertyIndex);
            const QByteArray name(property.name());
            if (ReservedNames().contains(name))
            {
                qWarning() << "Can't have" << name.constData() << "as a role name in" << ModelClassName().constData();
                continue;
            }
            mRoles.insert(role, name);
            if (property.hasNotifySignal())
            {
                mSignalToRole.insert(property.notifySignalIndex(), role);
            }
        }
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A list has no children below its rows.
        return parent.isValid() ? 0 : mItems.count();
    }

    QHash<int, QByteArray> roleNames() const override { return mRoles; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        T* item = ItemAt(index.row());
        const QByteArray name = RolePropertyName(role);
        if (item == nullptr || name.isEmpty())
        {
            return QVariant();
        }
        if (role == Qt::UserRole)
        {
            return QVariant::fromValue(static_cast<QObject*>(item));
        }
        return item->property(name.constData());
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override
    {
        T* item = ItemAt(index.row());
        if (item == nullptr || role == Qt::UserRole || !mRoles.contains(role))
        {
            return false;
        }
        // Role 0 edits the display property, the one data() reads for it.
        return item->setProperty(RolePropertyName(role).constData(), value);
    }

    int size() const override { return mCount; }
    int count() const override { return mCount; }
    bool isEmpty() const override { return mItems.isEmpty(); }
    bool contains(QObject* item) const override { return indexOf(item) >= 0; }

    int indexOf(QObject* item) const override
    {
        T* typed = qobject_cast<T*>(item);
        return typed == nullptr ? -1 : mItems.indexOf(typed);
    }

    int roleForName(const QByteArray& name) const override { return mRoles.key(name, -1); }

    void clear() override
    {
        if (mItems.isEmpty())
        {
            return;
        }
        beginRemoveRows(QModelIndex(), 0, mItems.count() - 1);
        for (T* item : qAsConst(mItems))
        {
            Dereference(item);
        }
        mItems.clear();
        endRemoveRows();
        UpdateCount();
    }

    void append(QObject* item) override { Add(mItems.count(), item); }
    void prepend(QObject* item) override { Add(0, item); }

    void insert(int idx, QObject* item) override
    {
        if (idx < 0 || idx > mItems.count())
        {
            TRACE_ERROR("Insert at invalid row %d of %d", idx, mItems.count());
            return;
        }
        Add(idx, item);
    }

    void move(int idx, int pos) override
    {
        if (idx < 0 || idx >= mItems.count() || pos < 0 || pos > mItems.count())
        {
            TRACE_ERROR("Move with invalid rows %d to %d of %d", idx, pos, mItems.count());
            return;
        }
        // Moving a row just below itself leaves the order as it is.
        if (idx == pos || idx + 1 == pos)
        {
            return;
        }
        beginMoveRows(QModelIndex(), idx, idx, QModelIndex(), pos);
        mItems.move(idx, idx < pos ? pos - 1 : pos);
        endMoveRows();
    }

    void remove(QObject* item) override
    {
        if (qobject_cast<T*>(item) != nullptr)
        {
            remove(indexOf(item));
        }
    }

    void remove(int idx) override
    {
        if (idx < 0 || idx >= mItems.count())
        {
            return;
        }
        beginRemoveRows(QModelIndex(), idx, idx);
        Dereference(mItems.takeAt(idx));
        endRemoveRows();
        UpdateCount();
    }

    QObject* get(int idx) const override { return ItemAt(idx); }
    QObject* get(const QString& uid) const override { return mIndexByUid.value(uid, nullptr); }
    QObject* getFirst() const override { return mItems.isEmpty() ? nullptr : mItems.first(); }
    QObject* getLast() const override { return mItems.isEmpty() ? nullptr : mItems.last(); }

    QVariantList toVarArray() const override
    {
        QVariantList list;
        list.reserve(mItems.count());
        for (T* item : mItems)
        {
            list.append(QVariant::fromValue(item));
        }
        return list;
    }

    void map(QJSValue function) const override
    {
        // The function's own engine wraps the items; Qt 5.15 offers no other way to reach it.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QJSEngine* engine = function.engine();
        QT_WARNING_POP
        if (!function.isCallable() || engine == nullptr)
        {
            TRACE_ERROR("map needs a script function");
            return;
        }
        for (T* item : mItems)
        {
            function.call(QJSValueList{engine->newQObject(item)});
        }
    }

    const QList<T*>& toList() const { return mItems; }

protected:
    void onItemPropertyChanged() override
    {
        T* item = qobject_cast<T*>(sender());
        const int row = mItems.indexOf(item);
        const int role = mSignalToRole.value(senderSignalIndex(), -1);
        if (row < 0 || role < 0)
        {
            return;
        }
        const QByteArray name = mRoles.value(role);
        QVector<int> roles{role};
        if (!mDisplayRoleName.isEmpty() && name == mDisplayRoleName)
        {
            roles.append(Qt::DisplayRole);
        }
        const QModelIndex changed = index(row, 0);
        emit dataChanged(changed, changed, roles);
        if (!mUidRoleName.isEmpty() && name == mUidRoleName)
        {
            UpdateUid(item);
        }
    }

private:
    static const QList<QByteArray>& ReservedNames()
    {
        static const QList<QByteArray> names{"id", "index", "class", "model", "modelData"};
        return names;
    }

    QByteArray ModelClassName() const
    {
        return QByteArrayLiteral("QQmlObjectListModel<") + mMetaObject.className() + '>';
    }

    T* ItemAt(int row) const { return row >= 0 && row < mItems.count() ? mItems.at(row) : nullptr; }

    QByteArray RolePropertyName(int role) const
    {
        return role == Qt::DisplayRole ? mDisplayRoleName : mRoles.value(role);
    }

    void Add(int row, QObject* object)
    {
        T* item = qobject_cast<T*>(object);
        if (item == nullptr)
        {
            return;
        }
        beginInsertRows(QModelIndex(), row, row);
        mItems.insert(row, item);
        Reference(item);
        endInsertRows();
        UpdateCount();
    }

    void Reference(T* item)
    {
        if (item->parent() == nullptr)
        {
            item->setParent(this);
        }
        for (auto signal = mSignalToRole.cbegin(); signal != mSignalToRole.cend(); ++signal)
        {
            connect(item, item->metaObject()->method(signal.key()), this, mHandler, Qt::UniqueConnection);
        }
        if (!mUidRoleName.isEmpty())
        {
            UpdateUid(item);
        }
    }

    void Dereference(T* item)
    {
        disconnect(this, nullptr, item, nullptr);
        disconnect(item, nullptr, this, nullptr);
        DropUid(item);
        if (item->parent() == this)
        {
            item->deleteLater();
        }
    }

    void DropUid(T* item)
    {
        const QString key = mIndexByUid.key(item);
        if (!key.isEmpty())
        {
            mIndexByUid.remove(key);
        }
    }

    void UpdateUid(T* item)
    {
        DropUid(item);
        const QString uid = item->property(mUidRoleName.constData()).toString();
        if (!uid.isEmpty())
        {
            mIndexByUid.insert(uid, item);
        }
    }

    void UpdateCount()
    {
        if (mCount != mItems.count())
        {
            mCount = mItems.count();
            emit countChanged();
        }
    }

    int mCount = 0;
    QByteArray mUidRoleName;
    QByteArray mDisplayRoleName;
    const QMetaObject& mMetaObject;
    QMetaMethod mHandler;
    QHash<int, QByteArray> mRoles;
    QHash<int, int> mSignalToRole;
    QList<T*> mItems;
    QHash<QString, T*> mIndexByUid;
};
