#pragma once

#include <QObject>

// A global font size offset with change notification.
class cDynamicFontSizeAdjuster : public QObject
{
    Q_OBJECT

public:
    static void Init();
    // Stops the program when called before Init.
    static cDynamicFontSizeAdjuster* Instance();
    static void Cleanup();

    int GetFontSizeAdjuster() const { return mFontSizeAdjuster; }

    static inline cDynamicFontSizeAdjuster* instance = nullptr;

signals:
    void FontSizeAdjusterChanged(int FontSizeAdjuster);

public slots:
    void SetFontSizeAdjuster(int FontSizeAdjuster);
    void IncreaseFontSizeAdjuster();
    void DecreaseFontSizeAdjuster();

private:
    cDynamicFontSizeAdjuster() = default;

    int mFontSizeAdjuster = 0;
};
