#pragma once

#include <QAbstractListModel>
#include <QVariant>
#include <QVector>

// A list of plain values for QML: each item is the model's one role,
// "qtVariant".
class QQmlVariantListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    static constexpr int VARIANT_ROLE = Qt::UserRole;

    explicit QQmlVariantListModel(QObject* parent = nullptr);

    int count() const { return mItems.size(); }
    Q_INVOKABLE QVariant get(int index) const;
    Q_INVOKABLE void append(const QVariant& item);
    Q_INVOKABLE void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = VARIANT_ROLE) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged(int count);

private:
    QVector<QVariant> mItems;
};
