#pragma once

#include "TVNet/Core/NetObject.h"

#include <QByteArray>
#include <QString>

// The identification object every unit has: other units and the editor's
// discovery objects ask it what the unit is and set its name, MIDI channel and
// network settings through it.
class cKRBoxIdentificationBase : public cNetObject
{
public:
    static constexpr UWORD GET_BOX_TYPE = 0x100;
    static constexpr UWORD GET_BOOT_STATUS = 0x101;
    static constexpr UWORD GET_VERSION_STRING = 0x102;
    static constexpr UWORD GET_UNIT_NAME = 0x103;
    static constexpr UWORD SET_UNIT_NAME = 0x104;
    static constexpr UWORD GET_NETWORK_SETTINGS = 0x105;
    static constexpr UWORD SET_NETWORK_SETTINGS = 0x106;
    static constexpr UWORD MIDI_CHANNEL_PARAMETER = PARAMETER_BASE + 0;
    static constexpr UWORD CONNECTION_COUNT_PARAMETER = PARAMETER_BASE + 1;

    static constexpr int UNIT_NAME_LENGTH = 16;
    static constexpr const char* DEFAULT_UNIT_NAME = "QZT Editor";
    // "V", one digit, ".", two digits, " - Rev. " and five digits.
    static constexpr int VERSION_TEXT_LENGTH = 18;

    // The network settings block: DHCP flag, then three space-padded texts.
    static constexpr int NETWORK_SETTINGS_LENGTH = 49;
    static constexpr int NETWORK_ADDRESS_FIELD_LENGTH = 16;
    static constexpr int NETWORK_IP_OFFSET = 1;
    static constexpr int NETWORK_NETMASK_OFFSET = 17;
    static constexpr int NETWORK_GATEWAY_OFFSET = 33;

    cKRBoxIdentificationBase(const char* name, UWORD numberOfParameters);
    ~cKRBoxIdentificationBase() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // Each unit answers these itself.
    virtual void GetBoxType(const cTVNetMessage& request) = 0;
    virtual UBYTE GetBootStatus() const = 0;
    virtual void SetNetworkSettingsFromMessage(cTVNetMessage& request) = 0;
    virtual void GetNetworkSettings(cTVNetMessage& request) = 0;

    // The editor does not keep a unit name over a restart.
    void LoadUnitName();
    void LoadMIDISettings() {}
    void ReadUnitNameFromFile();
    void WriteUnitNameToFile();
    void SetUnitName(const char* name);
    void SetMIDIChannelNumber(const cTVNetMessage& message);

    const char* GetUnitName() const { return mUnitName; }
    UBYTE GetMIDIChannel() const { return mMIDIChannel; }
    UBYTE GetConnectionCount() const { return mConnectionCount; }
    // The program's version text, fixed when it is built.
    static const char* GetVersionText();

protected:
    // Starts mReplyMessage as the M_REPLY_OK answer to the request.
    void PrepareReply(const cTVNetMessage& request, UWORD length);
    // Starts mReplyMessage as a message of the given method to one object.
    void PrepareMessage(UWORD connectionId, UWORD handle, UWORD method, UWORD length);
    // Sends a new parameter message to every subscriber of the parameter.
    void InformSubscribers(UWORD parameter, const QByteArray& data);
    // A peer's message that is too short for its handler is traced and dropped.
    bool HasLength(const cTVNetMessage& message, int length) const;

    // Copies at most fieldLength bytes of the text, zero-fills the rest of the
    // field and terminates it after fieldLength.
    static void CopyField(char* field, const char* text, int fieldLength);
    // The same with the text a peer sent from offset on; bytes past the end of
    // the message count as zero.
    static void CopyMessageField(char* field, const cTVNetMessage& message, int offset, int fieldLength);
    // When the character at lastIndex is a space, clears it and every space
    // before it back to the first other character.
    static void StripTrailingSpaces(char* text, int lastIndex);
    // One-line text files: the first line in the local 8-bit encoding; false,
    // with a trace, when the file cannot be opened.
    static bool ReadFirstLine(const QString& path, QByteArray& line);
    static bool WriteTextFile(const QString& path, const QByteArray& text);

private:
    void GetBootStatus(const cTVNetMessage& request);
    void GetVersionString(const cTVNetMessage& request);
    void GetUnitName(const cTVNetMessage& request);
    void SetUnitNameFromMessage(const cTVNetMessage& request);
    void UnitNameChanged();

    char mUnitName[UNIT_NAME_LENGTH + 1] = {};
    UBYTE mMIDIChannel = 0;
    UBYTE mConnectionCount = 0;
};
