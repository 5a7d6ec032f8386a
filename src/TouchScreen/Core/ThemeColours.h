#pragma once

#include <QObject>

// The colour sets, sizes and spacings that QML documents and widgets share.
// Not finished: holds no colours until the QML documents that use them exist.
class cThemeColours : public QObject
{
    Q_OBJECT

public:
    explicit cThemeColours(QObject* parent = nullptr) : QObject(parent) { mInstance = this; }
    ~cThemeColours() override
    {
        if (mInstance == this)
        {
            mInstance = nullptr;
        }
    }

    static cThemeColours* Instance() { return mInstance; }

private:
    static inline cThemeColours* mInstance = nullptr;
};
