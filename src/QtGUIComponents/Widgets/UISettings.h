#pragma once

#include <QObject>

// Settings every screen of the user interface shares; QML sees it as a singleton.
// Not finished: holds no settings until the screens that use them exist.
class cUISettings : public QObject
{
    Q_OBJECT

public:
    explicit cUISettings(QObject* parent = nullptr) : QObject(parent) {}
};
