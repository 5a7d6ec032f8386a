#pragma once

#include "TouchScreen/Core/AMMColours.h"
#include "TouchScreen/Core/BankViewColours.h"
#include "TouchScreen/Core/GRGraphColours.h"
#include "TouchScreen/Core/GraphLineColours.h"
#include "TouchScreen/Core/LEDColours.h"
#include "TouchScreen/Core/ListItemColours.h"
#include "TouchScreen/Core/PEQGraphColours.h"
#include "TouchScreen/Core/RotaryColours.h"

#include <QObject>

class QJSEngine;
class QQmlEngine;

// The colour sets, sizes and spacings that QML documents and widgets share;
// QML sees it as the singleton "Theme". The program entry makes the one
// instance before any QML document loads.
class cThemeColours : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cGRGraphColours grGraphActive READ GetGRGraphActive CONSTANT)
    Q_PROPERTY(cGRGraphColours grGraphBypassed READ GetGRGraphBypassed CONSTANT)
    Q_PROPERTY(cPEQGraphColours peqGraphActive READ GetPEQGraphActive CONSTANT)
    Q_PROPERTY(cPEQGraphColours peqGraphBypassed READ GetPEQGraphBypassed CONSTANT)
    Q_PROPERTY(cGraphLineColours graphLine READ GetGraphLine CONSTANT)
    Q_PROPERTY(cRotaryColours rotaryColours READ GetRotaryColours CONSTANT)
    Q_PROPERTY(QColor mainThemeColour READ GetMainThemeColour CONSTANT)
    Q_PROPERTY(QColor peqZeroLineColour READ GetPEQZeroLineColour CONSTANT)
    Q_PROPERTY(QColor tftActiveColour READ GetTFTActiveColour CONSTANT)
    Q_PROPERTY(QColor blockingLayerColour READ GetBlockingLayerColour CONSTANT)
    Q_PROPERTY(QColor virtualSoundCheckColour READ GetVirtualSoundCheckColour CONSTANT)
    Q_PROPERTY(QColor panIndicatorColour READ GetPanIndicatorColour CONSTANT)
    Q_PROPERTY(QColor routingPostColour READ GetRoutingPostColour CONSTANT)
    Q_PROPERTY(QColor routingPreColour READ GetRoutingPreColour CONSTANT)
    Q_PROPERTY(cLEDColours ledColours READ GetLEDColours CONSTANT)
    Q_PROPERTY(double scaleFactor READ GetScaleFactor WRITE SetScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(QString productName READ GetProductName CONSTANT)
    Q_PROPERTY(double majorSpacing READ GetMajorSpacing CONSTANT)
    Q_PROPERTY(double minorSpacing READ GetMinorSpacing CONSTANT)
    Q_PROPERTY(double panelGap READ GetPanelGap CONSTANT)
    Q_PROPERTY(double maxRoutingBarWidth READ GetMaxRoutingBarWidth CONSTANT)
    Q_PROPERTY(cListItemColours listItem READ GetListItem CONSTANT)
    Q_PROPERTY(QColor copyColour READ GetCopyColour CONSTANT)
    Q_PROPERTY(QColor pasteColour READ GetPasteColour CONSTANT)
    Q_PROPERTY(QColor resetColour READ GetResetColour CONSTANT)
    Q_PROPERTY(QColor listenColour READ GetListenColour CONSTANT)
    Q_PROPERTY(cBankViewColours bankViewColours READ GetBankViewColours CONSTANT)
    Q_PROPERTY(QColor formBackgroundColour READ GetFormBackgroundColour CONSTANT)
    Q_PROPERTY(int ioCellSize READ GetIOCellSize CONSTANT)
    Q_PROPERTY(cAMMColours ammColours READ GetAMMColours CONSTANT)
    Q_PROPERTY(double editorScaleFactor READ GetEditorScaleFactor CONSTANT)

public:
    cThemeColours();

    static cThemeColours* Instance();
    static QObject* SingletonProvider(QQmlEngine* engine, QJSEngine* scriptEngine);

    cGRGraphColours GetGRGraphActive() const { return mGRGraphActive; }
    cGRGraphColours GetGRGraphBypassed() const { return mGRGraphBypassed; }
    cPEQGraphColours GetPEQGraphActive() const { return mPEQGraphActive; }
    cPEQGraphColours GetPEQGraphBypassed() const { return mPEQGraphBypassed; }
    cGraphLineColours GetGraphLine() const { return mGraphLine; }
    cRotaryColours GetRotaryColours() const { return mRotaryColours; }
    QColor GetMainThemeColour() const { return mMainThemeColour; }
    QColor GetPEQZeroLineColour() const { return mPEQZeroLineColour; }
    QColor GetTFTActiveColour() const { return mTFTActiveColour; }
    QColor GetBlockingLayerColour() const { return mBlockingLayerColour; }
    QColor GetVirtualSoundCheckColour() const { return mVirtualSoundCheckColour; }
    QColor GetPanIndicatorColour() const { return mPanIndicatorColour; }
    QColor GetRoutingPostColour() const { return mRoutingPostColour; }
    QColor GetRoutingPreColour() const { return mRoutingPreColour; }
    cLEDColours GetLEDColours() const { return mLEDColours; }
    double GetScaleFactor() const { return mScaleFactor; }
    void SetScaleFactor(double factor);
    QString GetProductName() const { return mProductName; }
    double GetMajorSpacing() const { return mMajorSpacing; }
    double GetMinorSpacing() const { return mMinorSpacing; }
    double GetPanelGap() const { return mPanelGap; }
    double GetMaxRoutingBarWidth() const { return mMaxRoutingBarWidth; }
    cListItemColours GetListItem() const { return mListItem; }
    QColor GetCopyColour() const { return mCopyColour; }
    QColor GetPasteColour() const { return mPasteColour; }
    QColor GetResetColour() const { return mResetColour; }
    QColor GetListenColour() const { return mListenColour; }
    cBankViewColours GetBankViewColours() const { return mBankViewColours; }
    QColor GetFormBackgroundColour() const { return mFormBackgroundColour; }
    int GetIOCellSize() const { return mIOCellSize; }
    cAMMColours GetAMMColours() const { return mAMMColours; }
    double GetEditorScaleFactor() const { return mEditorScaleFactor; }

signals:
    void scaleFactorChanged();

private:
    cGRGraphColours mGRGraphActive;
    cGRGraphColours mGRGraphBypassed;
    cPEQGraphColours mPEQGraphActive;
    cPEQGraphColours mPEQGraphBypassed;
    cGraphLineColours mGraphLine;
    cRotaryColours mRotaryColours;
    QColor mMainThemeColour;
    QColor mPEQZeroLineColour;
    QColor mTFTActiveColour;
    QColor mBlockingLayerColour;
    QColor mVirtualSoundCheckColour;
    QColor mPanIndicatorColour;
    QColor mRoutingPostColour;
    QColor mRoutingPreColour;
    cLEDColours mLEDColours;
    double mScaleFactor = 1.0;
    QString mProductName;
    double mMajorSpacing = 25.0;
    double mMinorSpacing = 8.0;
    double mPanelGap = 12.0;
    double mMaxRoutingBarWidth = 16.0;
    cListItemColours mListItem;
    QColor mCopyColour;
    QColor mPasteColour;
    QColor mResetColour;
    QColor mListenColour;
    cBankViewColours mBankViewColours;
    QColor mFormBackgroundColour;
    // No document of this program reads these two; the I/O grids take their
    // cell size from a context property instead.
    int mIOCellSize = 0;
    cAMMColours mAMMColours;
    double mEditorScaleFactor = 1.0;
};

// The one instance, made and released by the program entry.
extern cThemeColours* gThemeColours;
