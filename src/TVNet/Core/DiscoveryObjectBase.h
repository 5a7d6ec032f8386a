#pragma once

#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/UnitType.h"

// The local stand-in for one unit, in this process or across a connection:
// finds the unit's identification object, asks it what the unit is, keeps the
// answers and checks type and firmware. Each kind adds its enquiry sequence.
// Runs on the dispatcher thread; other threads hold the dispatcher lock.
class cDiscoveryObjectBase : public cNetObject
{
public:
    // The columns of each kind's enquiry table.
    enum eEvent : ULONG
    {
        eReplyOk = 0,
        eReplyFail = 1,
        eRetryTimeout = 2
    };
    static constexpr int NUMBER_OF_EVENTS = 3;

    // One cell of an enquiry table: the state to go to and the action to take.
    struct sFSMCell
    {
        ULONG mNextState;
        ULONG mAction;
    };

    // The actions of the enquiry every unit starts with; each kind numbers its
    // own actions from 11 on. The firmware check is the kind's, as only the
    // kind knows its unit types.
    enum eCommonAction : ULONG
    {
        ACTION_NONE = 0,
        ACTION_ERROR = 1,
        ACTION_FIND_IDENTIFICATION = 2,
        ACTION_STORE_IDENTIFICATION_REQUEST_UNIT_TYPE = 3,
        ACTION_REQUEST_UNIT_TYPE = 4,
        ACTION_STORE_UNIT_TYPE_CHECK_FIRMWARE = 5,
        ACTION_REQUEST_VERSION_STRING = 6,
        ACTION_STORE_VERSION_STRING_REQUEST_UNIT_NAME = 7,
        ACTION_REQUEST_UNIT_NAME = 8,
        ACTION_STORE_UNIT_NAME_REQUEST_NETWORK_SETTINGS = 9,
        ACTION_REQUEST_NETWORK_SETTINGS = 10
    };

    // Requests to the identification object.
    enum eIdentificationMethod : UWORD
    {
        M_GET_UNIT_TYPE = 0x100,
        M_GET_BOOT_STATUS = 0x101,
        M_GET_VERSION_STRING = 0x102,
        M_GET_UNIT_NAME = 0x103,
        M_SET_UNIT_NAME = 0x104,
        M_GET_NETWORK_SETTINGS = 0x105,
        M_SET_NETWORK_SETTINGS = 0x106
    };

    static constexpr UWORD M_MIDI_CHANNEL = PARAMETER_BASE;

    static constexpr int MAX_PREFIX_LENGTH = 16;
    static constexpr int MAX_UNIT_TYPE_TEXT_LENGTH = 65;
    static constexpr int MAX_UNIT_NAME_LENGTH = 16;
    static constexpr int MAX_ADDRESS_LENGTH = 15;
    static constexpr int MAX_VERSION_STRING_LENGTH = 255;
    static constexpr UWORD NETWORK_SETTINGS_LENGTH = 49;
    static constexpr UBYTE DEFAULT_MIDI_CHANNEL = 11;
    static constexpr ULONG BOOT_STATUS_NOT_BOOTED = 16;

    struct sNetworkSettings
    {
        bool mDHCP = false;
        char mIPAddress[MAX_ADDRESS_LENGTH + 1] = {};
        char mNetmask[MAX_ADDRESS_LENGTH + 1] = {};
        char mGateway[MAX_ADDRESS_LENGTH + 1] = {};
    };

    cDiscoveryObjectBase(const char* name, const char* unitPrefix, const char* identificationName,
                         UWORD numberOfParameters, bool addToScan);
    ~cDiscoveryObjectBase() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    virtual void SendChangeBusyMessageMessage(char* text) = 0;
    virtual void SendUnitTypeInvalidMessage() = 0;
    virtual void SendConnectionTimeoutMessage() = 0;
    virtual void SendVersionMismatchMessage() = 0;

    // Callers on other threads hold the dispatcher lock around these.
    void SetUnitName(const char* name);
    void SetNetworkSettings(bool dhcp, const char* ipAddress, const char* netmask, const char* gateway);
    void SetMIDIChannelNumber(UBYTE channel);
    void InformOtherObjectsOfNewMIDISetting();

    bool IsIdentificationFound() const { return mIdentificationFound; }
    UWORD GetIdentificationConnectionId() const { return mIdentificationConnectionId; }
    UWORD GetIdentificationHandle() const { return mIdentificationHandle; }
    eUnitType GetUnitType() const { return mUnitType; }
    const char* GetUnitTypeText() const { return mUnitTypeText; }
    UBYTE GetVersionMajor() const { return mVersionMajor; }
    UBYTE GetVersionMinor() const { return mVersionMinor; }
    UBYTE GetVersionThirdDigit() const { return mVersionThirdDigit; }
    char GetVersionLetter() const { return mVersionLetter; }
    bool HasVersionLetter() const { return mVersionHasLetter; }
    const char* GetVersionString() const { return mVersionString ? mVersionString : ""; }
    const char* GetUnitName() const { return mUnitName; }
    ULONG GetBootStatus() const { return mBootStatus; }
    const sNetworkSettings& GetNetworkSettings() const { return mNetworkSettings; }
    const sNetworkSettings& GetDefaultNetworkSettings() const { return mDefaultNetworkSettings; }
    UBYTE GetMIDIChannelNumber() const { return mMIDIChannel; }
    // Empty, or at most 16 characters and a "/".
    const char* GetUnitPrefix() const { return mUnitPrefix; }
    const char* GetIdentificationName() const { return mIdentificationName; }

    // The unit's firmware against this build's: major and minor equal, and the
    // third place equal or "X". A version text that did not parse never matches.
    bool IsFirmwareCompatible() const;

protected:
    // Takes one of the common actions; false for an action of the kind's own.
    bool PerformCommonAction(ULONG action, cTVNetMessage* message);
    // A reply from any object but the identification is traced and dropped.
    bool IsFromIdentification(const cTVNetMessage& message) const;
    // A refusal, or an answer shorter than the request's, counts as a failure.
    static eEvent ReplyEvent(const cTVNetMessage& message, UWORD minimumLength);

    void FindObject(const char* path);
    void FindKRBoxIdentification();
    void FindUnitType() { SendRequest(M_GET_UNIT_TYPE); }
    void FindBootStatus() { SendRequest(M_GET_BOOT_STATUS); }
    void FindVersionString() { SendRequest(M_GET_VERSION_STRING); }
    void FindUnitName() { SendRequest(M_GET_UNIT_NAME); }
    void FindNetworkSettings() { SendRequest(M_GET_NETWORK_SETTINGS); }
    // A request with no data to the identification, through mReplyMessage.
    void SendRequest(UWORD method);
    // Sends a message of its own to the identification, when it is known.
    void SendToIdentification(cTVNetMessage& message, UWORD method);

    // The stores refuse a reply too short for what they read, with a trace,
    // and leave the fields as they were; the result says whether they stored.
    bool StoreKRBoxId(cTVNetMessage* message);
    bool StoreUnitType(cTVNetMessage* message);
    void StoreVersionString(cTVNetMessage* message);
    bool StoreUnitName(cTVNetMessage* message);
    bool StoreNetworkSettings(cTVNetMessage* message);
    bool StoreBootStatus(cTVNetMessage* message);
    bool StoreMIDIChannelNumber(cTVNetMessage* message);
    static bool HasLength(const cTVNetMessage& message, UWORD length, const char* what);
    // Publishes a one-byte parameter to all of its subscribers.
    void InformParameter(UWORD method, UBYTE value);

    void SetDefaultNetworkSettings(const char* ipAddress, const char* netmask, const char* gateway);

    UWORD mIdentificationConnectionId = INVALID_CONNECTION_ID;
    UWORD mIdentificationHandle = INVALID_HANDLE;

private:
    // True when the text after the last "V" has the form digit, ".", digit,
    // then a digit or a letter; only then are the version fields written.
    bool ParseVersion(const char* text);
    static void CopyAddress(char* destination, const char* source);

    UBYTE mVersionMajor = 0;
    UBYTE mVersionMinor = 0;
    UBYTE mVersionThirdDigit = 0;
    char mVersionLetter = ' ';
    bool mVersionHasLetter = false;
    bool mVersionParsed = false;
    char* mVersionString = nullptr;
    bool mIdentificationFound = false;
    UBYTE mMIDIChannel = DEFAULT_MIDI_CHANNEL;
    char mUnitPrefix[MAX_PREFIX_LENGTH + 2] = {};
    char mIdentificationName[MAX_OBJECT_NAME_LENGTH + 1] = {};
    ULONG mBootStatus = BOOT_STATUS_NOT_BOOTED;
    sNetworkSettings mNetworkSettings;
    sNetworkSettings mDefaultNetworkSettings;
    char mUnitTypeText[MAX_UNIT_TYPE_TEXT_LENGTH + 1] = {};
    eUnitType mUnitType = UNIT_TYPE_NONE;
    char mUnitName[MAX_UNIT_NAME_LENGTH + 1] = {};
};
