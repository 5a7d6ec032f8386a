#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TVNet/Core/NetObject.h"

#include <QObject>

#include <atomic>

// The surface's Libraries switch for the library forms: a press opens or
// closes the library, and the switch is lit while a library is shown. While
// no library form can open, a press is turned straight back off.
class cLibraryFormIntermediate : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* OBJECT_NAME = "Library Form Intermediate";
    static constexpr const char* SWITCH_NAME = "Control Surface Libraries Switch";
    static constexpr UWORD SWITCH_PARAMETER = PARAMETER_BASE + 0;
    // Our own road to the switch from the GUI thread.
    static constexpr UWORD SET_SWITCH_PARAMETER = PARAMETER_BASE + 2;

    explicit cLibraryFormIntermediate(QObject* parent = nullptr);
    ~cLibraryFormIntermediate() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    bool IsLibrarySwitchDisabled() const { return mDisabled; }

signals:
    void LibrarySwitchStatusChanged(bool Status);
    void LibrarySwitchToCloseHelp(bool Status);

public slots:
    void SetLibrarySwitchOff(bool Off);
    void SetLibrarySwitchDisabled(eTouchScreenType TouchScreenType, bool Disabled, bool Shown);

private:
    void CreateAssignments();
    void SwitchPressed(cTVNetMessage& message);

    // Written on the GUI thread, read on the dispatcher thread: a stale read
    // only decides whether one press is turned back.
    std::atomic<bool> mDisabled{true};
};
