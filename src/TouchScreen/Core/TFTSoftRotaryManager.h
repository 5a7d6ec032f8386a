#pragma once

#include "QZTCommon/RGBLEDColours.h"
#include "TVNet/Core/NetObject.h"
#include "TouchScreen/Core/ControlData.h"

#include <QObject>

#include <atomic>

// Relays the surface's soft rotaries, their ring LEDs, "In" keys and peak
// LEDs, and the soft-rotary page, between the surface and the east column's
// pages, which link to this object only. Every change the screen makes is
// posted to this object itself, so that it reaches the surface on the
// dispatcher thread like any other message.
class cTFTSoftRotaryManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 34;
    static constexpr UBYTE ROTARIES_PER_ROW = 3;
    static constexpr UWORD P_PAGE = 0x1003;
    static constexpr UWORD P_UPPER_RANGE = 0x1004;
    static constexpr UWORD P_UPPER_VALUE = 0x1007;
    static constexpr UWORD P_UPPER_DELTA = 0x100A;
    static constexpr UWORD P_UPPER_RING = 0x100D;
    static constexpr UWORD P_UPPER_PEAK_LED = 0x1010;
    static constexpr UWORD P_UPPER_IN_SWITCH = 0x1011;
    static constexpr UWORD P_UPPER_IN_LED = 0x1012;
    // The lower row's parameters follow the upper row's at this distance.
    static constexpr UWORD LOWER_ROW_OFFSET = 15;
    static constexpr UWORD P_LAST = 0x1021;
    static constexpr UWORD PROCESSING_PAGE_METHOD = 0x1006;
    static constexpr UWORD SETTINGS_PAGE_METHOD = 0x1007;

    explicit cTFTSoftRotaryManager(eTouchScreenType Type);
    ~cTFTSoftRotaryManager() override;

    static const char* GetObjectName(eTouchScreenType Type);

    // The surface objects' names, behind the surface prefix, into a buffer of
    // PATH_SIZE bytes. An unknown screen type or an index above 2 leaves the
    // buffer as it was.
    static constexpr int PATH_SIZE = 128;
    void FillRotaryPath(char* Buffer, bool Upper, UBYTE Index) const;
    void FillRotaryLEDPath(char* Buffer, bool Upper, UBYTE Index) const;
    void FillInSwitchPath(char* Buffer, bool Upper) const;
    void FillInSwitchLEDPath(char* Buffer, bool Upper) const;
    void FillPeakLEDPath(char* Buffer, bool Upper) const;

    UBYTE GetCurrentPage() const { return mCurrentPage; }
    eRGBLEDColours GetRotaryLEDColour(bool Upper, UBYTE Index) const;

    // GUI thread; each only posts a message to this object.
    void SetCurrentPage(UBYTE Page);
    void SetRotaryLEDColour(bool Upper, UBYTE Index, eRGBLEDColours Colour);
    void SendRotaryLEDState(bool Upper, UBYTE Index);
    void TurnOffInSwitchLED(bool Upper);
    void TurnOffPeakLED(bool Upper);

    void EntrypointMessage(cTVNetMessage& Message) override;
    void UpdateNewObject(UWORD ConnectionId, UWORD Handle, UWORD Method, UWORD SourceMethod) override;

signals:
    // Emitted on the dispatcher thread.
    void SoftRotaryPage(UBYTE Page);

private:
    void CreateAssignments();
    // "Processing" or "Settings" for the screen; null, traced, for another type.
    const char* GetScreenWord() const;
    void FillPath(char* Buffer, const char* Format, bool Upper, int Number = 0) const;
    void PostToSelf(UWORD Method, UBYTE Value);
    static UWORD RowMethod(UWORD UpperMethod, bool Upper)
    {
        return Upper ? UpperMethod : UpperMethod + LOWER_ROW_OFFSET;
    }

    eTouchScreenType mType;
    // Read and written on both threads without a lock; each is one byte wide.
    std::atomic<UBYTE> mCurrentPage{0};
    std::atomic<eRGBLEDColours> mRingColours[2][ROTARIES_PER_ROW];
};
