#pragma once

#include <QObject>
#include <QPointF>
#include <QString>

// One label of a PEQ graph's scale, centred on its position in item pixels.
class cPEQScaleText : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString scaleText READ scaleText NOTIFY scaleTextChanged)
    Q_PROPERTY(QPointF position READ position NOTIFY positionChanged)

public:
    cPEQScaleText(const QString& text, const QPointF& position) : mText(text), mPosition(position) {}

    QString scaleText() const { return mText; }
    QPointF position() const { return mPosition; }

signals:
    void scaleTextChanged();
    void positionChanged();

private:
    QString mText;
    QPointF mPosition;
};
