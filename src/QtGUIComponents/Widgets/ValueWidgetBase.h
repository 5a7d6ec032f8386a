#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QImage>

class cTextDisplay;
class cValueInterpreterQObject;

// Caller-owned background images of a value widget.
struct sValueWidgetImages
{
    QImage mNormal;
    QImage mConnected;
    QImage mDisabled;
};

// A touch control showing one value as a value and a units text over a
// background, changed by relative drags.
class cValueWidgetBase : public cUserControl
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText)

public:
    enum eDisplayStyle
    {
        STYLE_IMAGES = 0,
        STYLE_SLIDER = 1,
        STYLE_SINGLE_IMAGE = 2,
        STYLE_TEXT_ONLY = 3,
        STYLE_FLAT_BAR = 4
    };

    cValueWidgetBase(ULONG Flags, QWidget* parent);
    cValueWidgetBase(const sFontStyle& Style, QSize Size, ULONG Flags, eDisplayStyle DisplayStyle, QWidget* parent);
    cValueWidgetBase(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle, ULONG Flags,
                     eDisplayStyle DisplayStyle, QWidget* parent);
    cValueWidgetBase(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle, sValueWidgetImages* Images,
                     ULONG Flags, QWidget* parent);
    ~cValueWidgetBase() override;

    void InitBase(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle, eDisplayStyle DisplayStyle,
                  sValueWidgetImages* Images);
    void InitBase(const sFontStyle& Style, eDisplayStyle DisplayStyle);

    void setObjectName(const QString& Name) override;
    void BeginGesture(QPoint Point) override;
    void UpdateGesture(QPoint Point) override;
    void EndGesture(QPoint Point) override;
    void SetCurrentPos(float Position) override;
    void UpdateToPos(float Position) override;
    cTextDisplay* GetTextDisplay() override { return mValueTextDisplay; }

    virtual void UpdateSizes();
    virtual void ConnectToValueInterpreter(cValueInterpreterQObject* Interpreter);
    virtual cTextDisplay* GetUnitsTextDisplay() { return mUnitsTextDisplay; }
    virtual void GetPixmapsFromGraphicsFactory();
    virtual void GetBasePixmaps();
    virtual void CreateSliderClipPath() {}

    void SetCustomStyle(QString Style) { mCustomStyle = Style; }
    void SetTwinTextAlignment(cUIUtility::eAlignment Alignment, UBYTE Inset);
    void SetLinearRange(int Range) { mLinearRange = Range; }
    void SetReportMousePressTimes(bool Report) { mReportMousePressTimes = Report; }
    void SetMouseMoveControlEnabled(bool Enabled) { mMouseMoveControlEnabled = Enabled; }
    void SetValueTextFontStyle(sFontStyle Style);
    void SetUnitsTextFontStyle(sFontStyle Style);
    QString GetText() const;
    void ConnectTextDisplayToExternalControlState();
    void CreatePixmapsFromImages();

    eDisplayStyle GetDisplayStyle() const { return mDisplayStyle; }
    const QImage& GetNormalImage() const { return mNormalImage; }
    const QImage& GetSliderImage() const { return mSliderImage; }

signals:
    void RequestSliderPixmapUpdate();
    void MousePressTime(long TimeStamp);
    void Pressed();
    void Released();

protected slots:
    virtual void LayoutTextDisplays();

private slots:
    virtual void UpdateSliderPixmap();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void SetSliderImage(const QImage& Image) { mSliderImage = Image; }
    const QString& GetCustomStyle() const { return mCustomStyle; }
    QString SliderKey(double Position, const char* Kind) const;

private:
    // The texts of a slider leave its lower part to the slider image.
    static constexpr double SLIDER_TEXT_FRACTION = 0.225;

    void SetDefaults();
    void HighlightWhileTouched(bool On);

    sValueWidgetImages* mImages = nullptr;
    eDisplayStyle mDisplayStyle = STYLE_IMAGES;
    sFontStyle mValueStyle;
    sFontStyle mUnitsStyle;
    sFontStyle mDisabledValueStyle;
    sFontStyle mDisabledUnitsStyle;
    bool mReportMousePressTimes = false;
    bool mMouseMoveControlEnabled = true;
    int mLinearRange = 270;
    QPoint mSavedCursorPosition;
    QString mCustomStyle;
    QImage mNormalImage;
    QImage mConnectedImage;
    QImage mDisabledImage;
    QImage mSliderImage;
    QPoint mLastGesturePoint;
    cTextDisplay* mValueTextDisplay = nullptr;
    cTextDisplay* mUnitsTextDisplay = nullptr;
    cUIUtility::eAlignment mTwinTextAlignment = cUIUtility::ALIGN_CENTRE;
    UBYTE mSideInset = 0;
};
