#include "QtGUIComponents/QmlBackEnds/QQmlVariantListModel.h"

QQmlVariantListModel::QQmlVariantListModel(QObject* parent) : QAbstractListModel(parent) {}

QVariant QQmlVariantListModel::get(int index) const
{
    return index >= 0 && index < mItems.size() ? mItems[index] : QVariant();
}

void QQmlVariantListModel::append(const QVariant& item)
{
    beginInsertRows(QModelIndex(), mItems.size(), mItems.size());
    mItems.append(item);
    endInsertRows();
    emit countChanged(mItems.size());
}

void QQmlVariantListModel::clear()
{
    if (mItems.isEmpty())
    {
        return;
    }
    beginResetModel();
    mItems.clear();
    endResetModel();
    emit countChanged(0);
}

int QQmlVariantListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : mItems.size();
}

QVariant QQmlVariantListModel::data(const QModelIndex& index, int role) const
{
    if (role != VARIANT_ROLE || !index.isValid())
    {
        return QVariant();
    }
    return get(index.row());
}

QHash<int, QByteArray> QQmlVariantListModel::roleNames() const
{
    return {{VARIANT_ROLE, "qtVariant"}};
}
