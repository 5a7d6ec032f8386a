#pragma once

#include <QColor>
#include <QObject>

class QJSEngine;
class QQmlEngine;

// Settings every screen of the user interface shares; QML sees it as the
// singleton "UISettings". One instance, made at start-up.
class cUISettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enableDisplayAsConnected READ GetEnableDisplayAsConnected CONSTANT)
    Q_PROPERTY(QColor listboxBackGroundColour READ GetListboxBackGroundColour CONSTANT)

public:
    explicit cUISettings(QObject* parent = nullptr);
    ~cUISettings() override;

    // Null, traced, before start-up made it.
    static cUISettings* Instance();
    static QObject* UISettingsSingletonProvider(QQmlEngine* Engine, QJSEngine* ScriptEngine);

    bool GetEnableDisplayAsConnected() const { return true; }
    QColor GetListboxBackGroundColour() const { return QColor(0, 0, 0, 255); }

private:
    static inline cUISettings* mInstance = nullptr;
};
