#pragma once

#include "QtGUIComponents/QmlBackEnds/QMLUserControl.h"

#include <QStringList>
#include <vector>

class QQmlVariantListModel;
class cQtSignalSlotListBoxDriver;

// The back end of a QML list selector: a list-box driver whose value is one
// of the item values, and the item texts for QML to show.
class cQMLListBoxBackend : public cQMLUserControl
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ GetCurrentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QQmlVariantListModel* descriptions READ GetDescriptions CONSTANT)
    Q_PROPERTY(QString currentDescription READ GetCurrentDescription NOTIFY currentDescriptionChanged)
    Q_PROPERTY(int value READ GetValue WRITE SetValueFromQml NOTIFY valueChanged)
    // Names the list of its popup.
    Q_PROPERTY(QString netObjectName READ GetNetObjectName CONSTANT)

public:
    cQMLListBoxBackend(const char* name, const QStringList& texts, const std::vector<UBYTE>& values,
                       const cControlData& controlData, QObject* parent);
    ~cQMLListBoxBackend() override;

    int GetCurrentIndex() const;
    QQmlVariantListModel* GetDescriptions() const { return mDescriptions; }
    // Empty for no index; an index beyond the texts is traced.
    QString GetCurrentDescription() const;
    int GetValue() const;
    QString GetNetObjectName() const;

    void Link(const char* name, UWORD parameter, UBYTE remove, UBYTE sync);
    void AddItem(UBYTE value, const QString& text);
    void Clear();

public slots:
    void setCurrentIndex(int index);
    void setValue(UBYTE value);
    void requestToggleExternalControl();
    void requestDisconnectExternalControl();

signals:
    void currentIndexChanged(int index);
    void currentDescriptionChanged(const QString& text);
    void valueChanged(UBYTE value);

private slots:
    void driverValueChanged();

private:
    void SetValueFromQml(int value) { setValue(UBYTE(value)); }

    cQtSignalSlotListBoxDriver* mDriver;
    QQmlVariantListModel* mDescriptions;
};
