#include "QtGUIComponents/Widgets/UserControlDataRepresenter.h"

#include "QZTCommon/TVCCFormat.h"
#include "QZTCommon/TVCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>

namespace
{
constexpr UWORD COMPACT_BASE = 0x8000;
constexpr int COMPACT_STEP = 16;
constexpr int ABSOLUTE_STEP = 256;

// The representer provides its own text.
const cTVCCFormat* NoTextFormat()
{
    static const cTVCCFormat format(cTVCCFormat::DONT_INTERPRET, cTVCCFormat::NO_DECIMAL_PLACES);
    return &format;
}
} // namespace

cUserControlDataRepresenter::cUserControlDataRepresenter(cUserControl* Control, const char* Name,
                                                         const sRepresentedData* Data,
                                                         cExternalControllerManagerBase* Manager,
                                                         cUserControl::eContinuousControllerType Type, bool Compact,
                                                         cTextDisplay* Display)
    : cUserControlDriverWrapper(Control, Type), mData(Data), mCompact(Compact)
{
    if (!IsUsable(Data))
    {
        static const UWORD NO_VALUE = 0;
        static const QString NO_TEXT;
        static const sRepresentedData EMPTY{&NO_VALUE, &NO_TEXT, 1};
        mData = &EMPTY;
    }
    UseFullRange();
    Init(NoTextFormat(), Control, Name, GetMin(), GetMax(), false, nullptr, Manager);
    ConnectTextDisplay(Display != nullptr ? Display : Control->GetTextDisplay());
}

bool cUserControlDataRepresenter::IsUsable(const sRepresentedData* Data)
{
    if (Data == nullptr || Data->mCount < 1 || Data->mValues == nullptr || Data->mTexts == nullptr)
    {
        TRACE_ERROR("Represented data without entries");
        return false;
    }
    return true;
}

void cUserControlDataRepresenter::ConnectTextDisplay(cTextDisplay* Display)
{
    if (Display == nullptr)
    {
        return;
    }
    connect(this, &cUserControlDataRepresenter::TextChanged, Display, &cTextDisplay::TextChanged);
    emit TextChanged(GetText());
}

UWORD cUserControlDataRepresenter::GetMin() const
{
    return GetType() == cUserControl::ABSOLUTE && mCompact ? COMPACT_BASE : 0;
}

UWORD cUserControlDataRepresenter::GetMax() const
{
    const int count = mData->mCount;
    switch (GetType())
    {
    case cUserControl::DELTA:
    case cUserControl::DELAYED_DELTA:
        return UWORD(count - 1);
    case cUserControl::ABSOLUTE:
        return mCompact ? UWORD(std::min(0xFFFF, COMPACT_BASE + COMPACT_STEP * count - COMPACT_STEP))
                        : UWORD(std::min(0xFFFF, ABSOLUTE_STEP * count - 128));
    default:
        return 0;
    }
}

UWORD cUserControlDataRepresenter::ValueOfIndex(int Index) const
{
    switch (GetType())
    {
    case cUserControl::DELTA:
    case cUserControl::DELAYED_DELTA:
        return UWORD(Index);
    case cUserControl::ABSOLUTE:
        return UWORD(std::min<int>(GetMax(), mCompact ? COMPACT_BASE + COMPACT_STEP * Index : ABSOLUTE_STEP * Index));
    default:
        return 0;
    }
}

UWORD cUserControlDataRepresenter::Clamp(UWORD Value) const
{
    return std::clamp(Value, mLower, std::max(mLower, mUpper));
}

int cUserControlDataRepresenter::IndexOfValue(UWORD Value) const
{
    const int value = Clamp(Value);
    int index = 0;
    switch (GetType())
    {
    case cUserControl::DELTA:
    case cUserControl::DELAYED_DELTA:
        index = value;
        break;
    case cUserControl::ABSOLUTE:
        index = mCompact ? std::max(0, value - COMPACT_BASE) / COMPACT_STEP : value / ABSOLUTE_STEP;
        break;
    default:
        TRACE_ERROR("GetIndex incorectly called for a NON_LINEAR");
        return 0;
    }
    return std::clamp(index, 0, mData->mCount - 1);
}

int cUserControlDataRepresenter::IndexOfKey(UWORD Key) const
{
    for (int i = 0; i < mData->mCount; ++i)
    {
        if (mData->mValues[i] == Key)
        {
            return i;
        }
    }
    return 0;
}

int cUserControlDataRepresenter::GetIndex() const
{
    const cTVCCValueInterpreterQObject* interpreter = GetValueInterpreter();
    return IndexOfValue(interpreter != nullptr ? interpreter->GetValue() : mLower);
}

UWORD cUserControlDataRepresenter::GetSelectedData() const
{
    return mData->mValues[GetIndex()];
}

QString cUserControlDataRepresenter::GetText() const
{
    return mData->mTexts[GetIndex()];
}

QString cUserControlDataRepresenter::GetTextForDataIndex(UWORD Value) const
{
    return mData->mTexts[IndexOfValue(Value)];
}

UWORD cUserControlDataRepresenter::GetValue(UWORD Key) const
{
    return ValueOfIndex(IndexOfKey(Key));
}

bool cUserControlDataRepresenter::IsDataRepresentedWithinBounds(UWORD Key) const
{
    const int index = IndexOfKey(Key);
    const UWORD value = ValueOfIndex(index);
    return value >= mLower && value <= mUpper && mData->mValues[index] == Key;
}

void cUserControlDataRepresenter::UseFullRange()
{
    mLower = GetMin();
    mUpper = GetMax();
}

void cUserControlDataRepresenter::Post(UWORD Value, bool Emit)
{
    PostContinuousControllerRangeAndValue(mLower, mUpper, Value);
    if (Emit)
    {
        ValueChanged();
    }
    else
    {
        emit TextChanged(mData->mTexts[IndexOfValue(Value)]);
    }
}

void cUserControlDataRepresenter::SetRangeAndValue(UWORD Lower, UWORD Upper, UWORD Value)
{
    mLower = Lower;
    mUpper = Upper;
    PostContinuousControllerRangeAndValue(mLower, mUpper, Value);
}

void cUserControlDataRepresenter::SetSelectedData(UWORD Key)
{
    Post(Clamp(GetValue(Key)), true);
}

void cUserControlDataRepresenter::SetSelectedDataToMin()
{
    Post(mLower, true);
}

void cUserControlDataRepresenter::SetSelectedDataToMax()
{
    Post(mUpper, true);
}

void cUserControlDataRepresenter::SetMinimumDataAndValue(UWORD Key)
{
    mLower = GetValue(Key);
    Post(mLower, true);
}

void cUserControlDataRepresenter::SetMinMaxDataAndValue(UWORD MinimumKey, UWORD MaximumKey, UWORD Key)
{
    mLower = GetValue(MinimumKey);
    mUpper = std::max(mLower, GetValue(MaximumKey));
    Post(Clamp(GetValue(Key)), true);
}

void cUserControlDataRepresenter::SetDataSet(const sRepresentedData* Data)
{
    if (!IsUsable(Data))
    {
        return;
    }
    mData = Data;
    UseFullRange();
    Post(mLower, true);
}

void cUserControlDataRepresenter::SetDataSet(const sRepresentedData* Data, UWORD Key)
{
    if (!IsUsable(Data))
    {
        return;
    }
    mData = Data;
    UseFullRange();
    Post(GetValue(Key), true);
}

void cUserControlDataRepresenter::SetDataSetSameIndex(const sRepresentedData* Data)
{
    if (!IsUsable(Data))
    {
        return;
    }
    if (Data->mCount != mData->mCount)
    {
        TRACE_ERROR("SetDataSetSameIndex but data size is differnt: %d !=  %d", mData->mCount, Data->mCount);
        return;
    }
    mData = Data;
    const cTVCCValueInterpreterQObject* interpreter = GetValueInterpreter();
    Post(interpreter != nullptr ? interpreter->GetValue() : mLower, true);
}

void cUserControlDataRepresenter::SetSelectedDataNoEmit(UWORD Key)
{
    Post(Clamp(GetValue(Key)), false);
}

void cUserControlDataRepresenter::SetDataSetNoEmit(const sRepresentedData* Data, UWORD Key)
{
    if (!IsUsable(Data))
    {
        return;
    }
    mData = Data;
    UseFullRange();
    Post(GetValue(Key), false);
}

void cUserControlDataRepresenter::SetDataSetWithMinAndMaxNoEmit(const sRepresentedData* Data, UWORD MinimumKey,
                                                                UWORD MaximumKey, UWORD Key)
{
    if (!IsUsable(Data))
    {
        return;
    }
    mData = Data;
    UseFullRange();
    mLower = GetValue(MinimumKey);
    mUpper = std::max(mLower, GetValue(MaximumKey));
    Post(Clamp(GetValue(Key)), false);
}

void cUserControlDataRepresenter::SetDataSetWithMinAndSizeNoEmit(const sRepresentedData* Data, UWORD MinimumKey,
                                                                 UWORD Size, UWORD Key)
{
    SetDataSetWithMinAndMaxNoEmit(Data, MinimumKey, UWORD(MinimumKey + Size - 1), Key);
}

void cUserControlDataRepresenter::ValueChanged()
{
    const int index = GetIndex();
    emit SelectedDataChanged(mData->mValues[index]);
    emit TextChanged(mData->mTexts[index]);
}
