#pragma once

#include <QObject>
#include <QString>

class cStringNetObject;

// A text that QML owns, mirrored by a string object on the network.
class cQtSignalSlotStringDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ GetNetObjectName WRITE setNetObjectName)
    Q_PROPERTY(QString value READ GetValue WRITE SetValue NOTIFY ValueChanged)

public:
    explicit cQtSignalSlotStringDriver(const char* name = nullptr);
    ~cQtSignalSlotStringDriver() override;

    void setNetObjectName(const QString& name);
    QString GetNetObjectName() const;
    QString GetValue() const { return mText; }

public slots:
    void SetValue(const QString& text);

signals:
    void ValueChanged();

private slots:
    void SetValueFromNetwork(const QString& text);

private:
    QString mText;
    cStringNetObject* mObject = nullptr;
};
