#pragma once

#include "QtGUIComponents/Widgets/RepresentedData.h"
#include "QtGUIComponents/Widgets/UserControlDriverWrapper.h"

class cTextDisplay;

// Shows one of a list of data values, with its text, on a control: a source,
// a mode or a ratio picked from a list. Each entry has its own controller
// value, spread as the controller type needs.
class cUserControlDataRepresenter : public cUserControlDriverWrapper
{
    Q_OBJECT

public:
    // Display may be null: the control's own text display is used.
    cUserControlDataRepresenter(cUserControl* Control, const char* Name, const sRepresentedData* Data,
                                cExternalControllerManagerBase* Manager, cUserControl::eContinuousControllerType Type,
                                bool Compact, cTextDisplay* Display);

    void ConnectTextDisplay(cTextDisplay* Display);

    UWORD GetMin() const;
    UWORD GetMax() const;
    UWORD GetLowerBound() const { return mLower; }
    UWORD GetUpperBound() const { return mUpper; }
    int GetIndex() const;
    UWORD GetSelectedData() const;
    QString GetText() const;
    QString GetTextForDataIndex(UWORD Value) const;
    UWORD GetValue(UWORD Key) const;
    bool IsDataRepresentedWithinBounds(UWORD Key) const;
    bool DoesRangeMatch(UWORD Lower, UWORD Upper) const { return mLower == Lower && mUpper == Upper; }

    void SetRangeAndValue(UWORD Lower, UWORD Upper, UWORD Value);
    void SetSelectedData(UWORD Key);
    void SetSelectedDataToMin();
    void SetSelectedDataToMax();
    void SetMinimumDataAndValue(UWORD Key);
    void SetMinMaxDataAndValue(UWORD MinimumKey, UWORD MaximumKey, UWORD Key);
    void SetDataSet(const sRepresentedData* Data);
    void SetDataSet(const sRepresentedData* Data, UWORD Key);
    void SetDataSetSameIndex(const sRepresentedData* Data);
    void SetSelectedDataNoEmit(UWORD Key);
    void SetDataSetNoEmit(const sRepresentedData* Data, UWORD Key);
    void SetDataSetWithMinAndMaxNoEmit(const sRepresentedData* Data, UWORD MinimumKey, UWORD MaximumKey, UWORD Key);
    void SetDataSetWithMinAndSizeNoEmit(const sRepresentedData* Data, UWORD MinimumKey, UWORD Size, UWORD Key);

signals:
    void SelectedDataChanged(UWORD Data);
    void TextChanged(QString Text);

public slots:
    void ValueChanged() override;

private:
    UWORD ValueOfIndex(int Index) const;
    // The entry of a controller value, clamped into the current range.
    int IndexOfValue(UWORD Value) const;
    int IndexOfKey(UWORD Key) const;
    UWORD Clamp(UWORD Value) const;
    // False, traced, for a table that cannot be shown.
    static bool IsUsable(const sRepresentedData* Data);
    void UseFullRange();
    void Post(UWORD Value, bool Emit);

    const sRepresentedData* mData;
    UWORD mLower = 0;
    UWORD mUpper = 0;
    bool mCompact;
};
