#pragma once

#include <QObject>
#include <QString>

// One row of a list box; the list draws its description centred.
// Not finished: rows draw no content of their own yet.
class cAbstractListItem : public QObject
{
    Q_OBJECT

public:
    explicit cAbstractListItem(QObject* parent = nullptr) : QObject(parent) {}

    virtual QString GetDescription() const = 0;
};
