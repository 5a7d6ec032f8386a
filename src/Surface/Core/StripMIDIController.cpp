#include "Surface/Core/StripMIDIController.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/ChannelListener.h"
#include "Surface/Core/MasterMIDIStripMatcher.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>
#include <cstring>

static_assert(sizeof(cStripMIDIController::sCustomMIDIMessage) == 17, "a setting is one 17-byte storage block");

namespace
{
constexpr const char* NAME_COLOUR_MANAGER = "MIDI Strip Name Colour Manager";
constexpr const char* MIDI_MANAGER = "Surface MIDI Manager";
constexpr UWORD NAME_COLOUR_FIRST_NAME = 0x1000;
constexpr UWORD NAME_COLOUR_FIRST_COLOUR = 0x1020;
constexpr UWORD SCENE_SAFE_FIRST_STRIP = 0x1000;
constexpr UWORD MIDI_MANAGER_DATA_DIRECT = 0x1002;
constexpr UBYTE REPAIRED_LENGTH = 3;
constexpr UBYTE KEY_ON_VALUE = 127;
constexpr UBYTE KEY_OFF_VALUE = 63;
constexpr UWORD ROTARY_UPPER = 127;
constexpr const char* TOP_TEXT = "MIDI";

// The status byte and the controller or note number of each control's default
// setting, by control, with the strip number added to the number.
struct sDefaultSetting
{
    UBYTE mStatus;
    UBYTE mNumberOffset;
};
// Custom rotaries 3 and 4 repeat the numbers of 1 and 2: n + 128 would not fit a data byte.
const sDefaultSetting DEFAULT_SETTINGS[cStripMIDIController::NUMBER_OF_MIDI_CONTROLS] = {
    {0xB1, 0},  {0xB2, 0},  {0xB2, 32}, {0xB2, 64}, {0xB2, 96},
    {0xB2, 64}, {0xB2, 96}, {0x91, 0},  {0x91, 64}, {0x91, 32}};
} // namespace

cStripMIDIController::cStripMIDIController(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                           cReridOdoDiscoveryObjectBase* rackDiscovery,
                                           cNonVolatileStorageManager* storage)
    : cChannelStripControl(name, NUMBER_OF_MIDI_PARAMETERS, true, config, manager, rackDiscovery)
{
    mDSPChannel = config.mStripNumber;
    mLinkedDSPChannel = config.mStripNumber;
    AllocateStorage(storage);
    if (!storage || !storage->AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, name))
    {
        InitialiseDefaultSettings();
        *mStartSentinel = START_SENTINEL;
        *mEndSentinel = END_SENTINEL;
    }
    MIDIToString(UWORD(2 * mSettings[MIDI_FADER]->mLastValue), mFaderGainText, sizeof(mFaderGainText));
    CreateAssignments();
    CreateMIDIStripMatcherAssignments();
}

cStripMIDIController::~cStripMIDIController()
{
    Unregister();
}

void cStripMIDIController::AllocateStorage(cNonVolatileStorageManager* storage)
{
    if (!storage)
    {
        mStartSentinel = &mUnstored.mStartSentinel;
        for (int control = 0; control < NUMBER_OF_MIDI_CONTROLS; ++control)
        {
            mSettings[control] = &mUnstored.mSettings[control];
        }
        for (int key = 0; key < NUMBER_OF_KEYS; ++key)
        {
            mKeyModes[key] = &mUnstored.mKeyModes[key];
        }
        mEndSentinel = &mUnstored.mEndSentinel;
        return;
    }
    mStartSentinel = static_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
    for (sCustomMIDIMessage*& setting : mSettings)
    {
        setting = static_cast<sCustomMIDIMessage*>(storage->AllocateBBSRAM(sizeof(sCustomMIDIMessage)));
    }
    for (UBYTE*& mode : mKeyModes)
    {
        mode = static_cast<UBYTE*>(storage->AllocateBBSRAM(1));
    }
    mEndSentinel = static_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
}

void cStripMIDIController::InitialiseDefaultSettings()
{
    const UBYTE number = GetStripNumber();
    for (int control = 0; control < NUMBER_OF_MIDI_CONTROLS; ++control)
    {
        sCustomMIDIMessage& setting = *mSettings[control];
        std::memset(&setting, 0, sizeof(setting));
        setting.mLength = 3;
        setting.mBytes[0] = DEFAULT_SETTINGS[control].mStatus;
        setting.mBytes[1] = UBYTE(number + DEFAULT_SETTINGS[control].mNumberOffset);
        setting.mBytes[2] = VALUE_BYTE;
    }
    for (UBYTE* mode : mKeyModes)
    {
        *mode = 0;
    }
}

void cStripMIDIController::CreateAssignments()
{
    const UBYTE number = GetStripNumber();
    QueueLinkCommand(NAME_COLOUR_MANAGER, UWORD(NAME_COLOUR_FIRST_NAME + number), GetName(), P_NAME, false, true,
                     false);
    QueueLinkCommand(NAME_COLOUR_MANAGER, UWORD(NAME_COLOUR_FIRST_COLOUR + number), GetName(), P_COLOUR, false, true,
                     false);
    QueueLinkCommand(SURFACE_SCENE_SAFE_MANAGER, UWORD(SCENE_SAFE_FIRST_STRIP + number), GetName(), P_SCENE_SAFE, false, true,
                     true);
    QueueLinkCommand(GetName(), P_MIDI_OUT, MIDI_MANAGER, MIDI_MANAGER_DATA_DIRECT, false, false, false);
}

void cStripMIDIController::CreateMIDIStripMatcherAssignments()
{
    const UBYTE number = GetStripNumber();
    for (int control = 0; control < NUMBER_OF_MIDI_CONTROLS; ++control)
    {
        const int identifier = cMIDIStripMatcher::Identifier(control, number);
        QueueLinkCommand(GetName(), UWORD(P_FIRST_SETTING + control), cMasterMIDIStripMatcher::OBJECT_NAME,
                         UWORD(cMIDIStripMatcher::P_FIRST_SETTING + identifier), false, true, false);
        QueueLinkCommand(cMasterMIDIStripMatcher::OBJECT_NAME, UWORD(cMIDIStripMatcher::P_FIRST_VALUE + identifier),
                         GetName(), UWORD(P_FIRST_MATCHED_VALUE + control), false, false, false);
    }
}

UBYTE cStripMIDIController::CheckedLength(sCustomMIDIMessage& setting)
{
    if (setting.mLength > MESSAGE_SIZE)
    {
        TRACE_ERROR("Corrupt CustomMIDI Message");
        setting.mLength = REPAIRED_LENGTH;
    }
    return setting.mLength;
}

void cStripMIDIController::SendMIDIMessage(sCustomMIDIMessage& setting, UBYTE value)
{
    if (setting.mLastValue == value)
    {
        return;
    }
    setting.mLastValue = value;
    const UBYTE length = CheckedLength(setting);
    if (length == 0)
    {
        return;
    }
    PrepareInformMessage(mInformMessage, P_MIDI_OUT, length);
    for (int byte = 0; byte < length; ++byte)
    {
        mInformMessage.SetDataBufferUBYTE(setting.mBytes[byte] == VALUE_BYTE ? value : setting.mBytes[byte], byte);
    }
    InformOtherObjects(mInformMessage);
}

void cStripMIDIController::GetSwitchOnOffFromMIDIValue(bool& state, UBYTE value)
{
    if (value >= 1 && value <= 63)
    {
        state = false;
    }
    else if (value >= 64 && value <= 127)
    {
        state = true;
    }
}

bool cStripMIDIController::GetKeyState(int key) const
{
    switch (key)
    {
    case 0:
        return mMuted;
    case 1:
        return mPAFL;
    case 2:
        return mMixOn;
    default:
        return false;
    }
}

void cStripMIDIController::SetKeyState(int key, bool state)
{
    switch (key)
    {
    case 0:
        mMuted = state;
        break;
    case 1:
        mPAFL = state;
        break;
    case 2:
        mMixOn = state;
        break;
    default:
        break;
    }
}

void cStripMIDIController::ShowKeyState(int key, cChannelListener* listener, bool state)
{
    switch (key)
    {
    case 0:
        listener->SetMute(state);
        break;
    case 1:
        listener->SetPAFL(state);
        break;
    case 2:
        listener->SetMix(state);
        break;
    default:
        break;
    }
}

UBYTE cStripMIDIController::ValueSegments(UWORD value)
{
    return CCValueToSegmentCount(0, ROTARY_UPPER, value, false);
}

void cStripMIDIController::InformOthersOfNewState(UWORD parameter, UBYTE value)
{
    PublishUBYTE(parameter, value);
}

void cStripMIDIController::InformOthersOfNewState(UWORD parameter, UWORD value)
{
    PublishUWORD(parameter, value);
}

void cStripMIDIController::FillSetting(cTVNetMessage& message, int control, int index)
{
    sCustomMIDIMessage& setting = *mSettings[control];
    const UBYTE length = CheckedLength(setting);
    message.SetDataBufferUBYTE(length, index);
    for (int byte = 0; byte < length; ++byte)
    {
        message.SetDataBufferUBYTE(setting.mBytes[byte], index + 1 + byte);
    }
}

void cStripMIDIController::InformOthersOfNewSetting(int control)
{
    PrepareInformMessage(mInformMessage, UWORD(P_FIRST_SETTING + control),
                         UWORD(1 + CheckedLength(*mSettings[control])));
    FillSetting(mInformMessage, control, 0);
    InformOtherObjects(mInformMessage);
}

void cStripMIDIController::DisplayMIDIValueText(cChannelListener* listener, UWORD value)
{
    char text[TEXT_SIZE];
    std::snprintf(text, sizeof(text), "%5d", value);
    DisplayValueText(listener, text);
}

void cStripMIDIController::SetFaderRawValue(UWORD raw, cChannelListener* listener)
{
    mFaderHoldOff = FADER_HOLD_OFF_TICKS;
    SendMIDIMessage(*mSettings[MIDI_FADER], UBYTE(raw / 2));
    ForListeners(listener, [raw](cChannelListener* other) { other->SetFaderRaw(raw); });
    MIDIToString(raw, mFaderGainText, sizeof(mFaderGainText));
    DisplayValueText(listener, mFaderGainText);
}

void cStripMIDIController::SurfaceFaderRaw(UWORD raw, cChannelListener* listener)
{
    SetFaderRawValue(raw, listener);
    InformOthersOfNewState(P_FADER_VALUE, raw);
}

void cStripMIDIController::ShowRotaryValue(int control, UWORD value, const cChannelListener* listener)
{
    if (RotaryFunction() == RotaryFunctionOfControl(control))
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, ValueSegments(value));
    }
    if (control == MIDI_GAIN_ROTARY)
    {
        ForListeners(listener, [value](cChannelListener* other) { other->SetGainRotary(value); });
    }
    else if (control == MIDI_PAN_ROTARY)
    {
        ForListeners(listener, [value](cChannelListener* other) { other->SetPanRotary(value); });
    }
    else
    {
        const eCustomRotaryId id = eCustomRotaryId(control - MIDI_CUSTOM_ROTARY_1);
        ForListeners(listener, [id, value](cChannelListener* other) { other->SetCustomRotaryValue(id, value); });
    }
}

void cStripMIDIController::SetRotaryValue(int control, UWORD value, cChannelListener* listener)
{
    SendMIDIMessage(*mSettings[control], UBYTE(value & 0xFF));
    ShowRotaryValue(control, value, listener);
}

void cStripMIDIController::SurfaceGainRotary(UWORD value, cChannelListener* listener)
{
    SetRotaryValue(MIDI_GAIN_ROTARY, value, listener);
    DisplayMIDIValueText(listener, value);
    InformOthersOfNewState(P_GAIN_ROTARY_VALUE, value);
}

void cStripMIDIController::SurfacePanRotary(UWORD value, cChannelListener* listener)
{
    SetRotaryValue(MIDI_PAN_ROTARY, value, listener);
    DisplayMIDIValueText(listener, value);
    InformOthersOfNewState(P_PAN_ROTARY_VALUE, value);
}

void cStripMIDIController::SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener)
{
    if (id < CUSTOM_ROTARY_1 || id > CUSTOM_ROTARY_4)
    {
        TRACE_ERROR("Unknown custom rotary %d", int(id));
        return;
    }
    const int control = MIDI_CUSTOM_ROTARY_1 + id;
    SetRotaryValue(control, value, listener);
    DisplayMIDIValueText(listener, value);
    InformOthersOfNewState(RotaryValueParameter(control), value);
}

void cStripMIDIController::SurfaceKeyPressed(int key, cChannelListener* listener, bool state)
{
    sCustomMIDIMessage& setting = *mSettings[MIDI_MUTE_KEY + key];
    if (GetKeyMode(key))
    {
        SetKeyState(key, state);
        SendMIDIMessage(setting, state ? KEY_ON_VALUE : KEY_OFF_VALUE);
        ForListeners(listener, [this, key, state](cChannelListener* other) { ShowKeyState(key, other, state); });
        InformOthersOfNewState(KeyStateParameter(key), UBYTE(state));
        return;
    }
    // A trigger key sends its on value at every press and never stays lit.
    setting.mLastValue = 0;
    SendMIDIMessage(setting, KEY_ON_VALUE);
    if (listener)
    {
        ShowKeyState(key, listener, !state);
    }
}

void cStripMIDIController::SurfaceMute(bool state, cChannelListener* listener)
{
    InformOthersOfNewState(KeyPressedParameter(0), UBYTE(state));
    SurfaceKeyPressed(0, listener, state);
}

void cStripMIDIController::SurfacePAFL(bool state, cChannelListener* listener)
{
    InformOthersOfNewState(KeyPressedParameter(1), UBYTE(state));
    SurfaceKeyPressed(1, listener, state);
}

void cStripMIDIController::SurfaceMix(bool state, cChannelListener* listener)
{
    InformOthersOfNewState(KeyPressedParameter(2), UBYTE(state));
    SurfaceKeyPressed(2, listener, state);
}

void cStripMIDIController::MatchedFaderValue(UBYTE value)
{
    mSettings[MIDI_FADER]->mLastValue = value;
    const UWORD raw = UWORD(2 * value);
    ForListeners(nullptr, [raw](cChannelListener* listener) { listener->SetFaderRaw(raw); });
    MIDIToString(raw, mFaderGainText, sizeof(mFaderGainText));
    InformOthersOfNewState(P_FADER_VALUE, raw);
}

void cStripMIDIController::MatchedRotaryValue(int control, UBYTE value)
{
    mSettings[control]->mLastValue = value;
    ShowRotaryValue(control, value, nullptr);
    InformOthersOfNewState(RotaryValueParameter(control), UWORD(value));
}

void cStripMIDIController::MatchedKeyValue(int key, UBYTE value)
{
    mSettings[MIDI_MUTE_KEY + key]->mLastValue = value;
    bool state = GetKeyState(key);
    GetSwitchOnOffFromMIDIValue(state, value);
    SetKeyState(key, state);
    ForListeners(nullptr, [this, key, state](cChannelListener* listener) { ShowKeyState(key, listener, state); });
    InformOthersOfNewState(KeyStateParameter(key), UBYTE(state));
}

void cStripMIDIController::StripMIDISetting(int control, cTVNetMessage& message)
{
    const int length = message.GetLength() < 1 ? -1 : message.GetDataBufferUBYTE(0);
    if (length < 0 || length > MESSAGE_SIZE || message.GetLength() < 1 + length)
    {
        // Taking part of it would leave the strip and the matcher with different messages.
        TRACE_ERROR("Corrupt CustomMIDI Message: %d bytes for setting %d of %s", int(message.GetLength()), control,
                    GetName());
        return;
    }
    sCustomMIDIMessage& setting = *mSettings[control];
    setting.mLength = UBYTE(length);
    for (int byte = 0; byte < length; ++byte)
    {
        setting.mBytes[byte] = message.GetDataBufferUBYTE(1 + byte);
    }
    mChanged = true;
    InformOtherObjects(message);
}

void cStripMIDIController::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= P_FIRST_SETTING && method < P_FIRST_SETTING + NUMBER_OF_MIDI_CONTROLS)
    {
        StripMIDISetting(method - P_FIRST_SETTING, message);
        return;
    }
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        InitialiseDefaultValues();
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    default:
        break;
    }
    if (method < P_FIRST_KEY_MODE || method > P_MIX_PRESSED)
    {
        cChannelStripControl::EntrypointMessage(message);
        return;
    }
    const bool word = method >= P_FADER_VALUE && method < P_MUTE_STATE;
    if (!HasParameterData(message, word ? 2 : 1, GetName()))
    {
        return;
    }
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    if (method < P_FIRST_MATCHED_VALUE)
    {
        const int key = method - P_FIRST_KEY_MODE;
        *mKeyModes[key] = byte != 0;
        mChanged = true;
        ForListeners(nullptr, [this, key](cChannelListener* listener) { ShowKeyState(key, listener, false); });
    }
    else if (method == P_FIRST_MATCHED_VALUE + MIDI_FADER)
    {
        if (mFaderHoldOff >= 0)
        {
            // The strip's own echo while the fader is being moved.
            return;
        }
        MatchedFaderValue(byte);
    }
    else if (method < P_FIRST_MATCHED_VALUE + MIDI_MUTE_KEY)
    {
        MatchedRotaryValue(method - P_FIRST_MATCHED_VALUE, byte);
    }
    else if (method < P_FADER_VALUE)
    {
        MatchedKeyValue(method - P_FIRST_MATCHED_VALUE - MIDI_MUTE_KEY, byte);
    }
    else if (method == P_FADER_VALUE)
    {
        SetFaderRawValue(message.GetDataBufferUWORD(0), nullptr);
    }
    else if (method < P_MUTE_STATE)
    {
        SetRotaryValue(method - P_GAIN_ROTARY_VALUE + MIDI_GAIN_ROTARY, message.GetDataBufferUWORD(0), nullptr);
    }
    else if ((method - P_MUTE_STATE) % 2 == 0)
    {
        const int key = (method - P_MUTE_STATE) / 2;
        const bool state = byte != 0;
        SetKeyState(key, state);
        ForListeners(nullptr, [this, key, state](cChannelListener* listener) { ShowKeyState(key, listener, state); });
    }
    else
    {
        SurfaceKeyPressed((method - P_MUTE_PRESSED) / 2, nullptr, byte != 0);
    }
    InformOtherObjects(message);
}

void cStripMIDIController::ActionTick()
{
    if (mFaderHoldOff >= 0)
    {
        --mFaderHoldOff;
    }
}

bool cStripMIDIController::ReadStatus(const cTVNetMessage& message, sCustomMIDIMessage* settings, UBYTE* keyModes)
{
    int index = 1;
    for (int control = 0; control < NUMBER_OF_MIDI_CONTROLS; ++control)
    {
        if (index >= message.GetLength())
        {
            return false;
        }
        sCustomMIDIMessage& setting = settings[control];
        setting.mLength = message.GetDataBufferUBYTE(index++);
        const UBYTE length = CheckedLength(setting);
        if (index + length > message.GetLength())
        {
            return false;
        }
        for (int byte = 0; byte < length; ++byte)
        {
            setting.mBytes[byte] = message.GetDataBufferUBYTE(index++);
        }
    }
    if (index + NUMBER_OF_KEYS > message.GetLength())
    {
        return false;
    }
    for (int key = 0; key < NUMBER_OF_KEYS; ++key)
    {
        keyModes[key] = message.GetDataBufferUBYTE(index++) != 0;
    }
    return true;
}

void cStripMIDIController::SetStatus(const cTVNetMessage& message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        TRACE_ERROR("Mismatch version numbers");
        return;
    }
    sCustomMIDIMessage settings[NUMBER_OF_MIDI_CONTROLS] = {};
    UBYTE keyModes[NUMBER_OF_KEYS] = {};
    if (!ReadStatus(message, settings, keyModes))
    {
        TRACE_ERROR("Corrupt CustomMIDI Message: status of %d bytes runs short for %s", int(message.GetLength()),
                    GetName());
        return;
    }
    for (int control = 0; control < NUMBER_OF_MIDI_CONTROLS; ++control)
    {
        sCustomMIDIMessage& setting = *mSettings[control];
        const sCustomMIDIMessage& read = settings[control];
        if (setting.mLength == read.mLength && std::memcmp(setting.mBytes, read.mBytes, read.mLength) == 0)
        {
            continue;
        }
        setting.mLength = read.mLength;
        std::memcpy(setting.mBytes, read.mBytes, read.mLength);
        InformOthersOfNewSetting(control);
    }
    for (int key = 0; key < NUMBER_OF_KEYS; ++key)
    {
        *mKeyModes[key] = keyModes[key];
        InformOthersOfNewState(UWORD(P_FIRST_KEY_MODE + key), keyModes[key]);
    }
    mChanged = true;
}

void cStripMIDIController::FillStatus(cTVNetMessage& message)
{
    int index = 1;
    for (int control = 0; control < NUMBER_OF_MIDI_CONTROLS; ++control)
    {
        FillSetting(message, control, index);
        index += 1 + mSettings[control]->mLength;
    }
    for (int key = 0; key < NUMBER_OF_KEYS; ++key)
    {
        message.SetDataBufferUBYTE(*mKeyModes[key] != 0, index++);
    }
}

void cStripMIDIController::GetStatus(const cTVNetMessage& request)
{
    int length = 1 + NUMBER_OF_KEYS;
    for (int control = 0; control < NUMBER_OF_MIDI_CONTROLS; ++control)
    {
        length += 1 + CheckedLength(*mSettings[control]);
    }
    PrepareSyncReply(mReplyMessage, request.mConnectionId, request.mSource, M_REPLY_OK, UWORD(length));
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    FillStatus(mReplyMessage);
    SyscallSendMessage(mReplyMessage);
}

void cStripMIDIController::SetTrackingChanges(const cTVNetMessage& message)
{
    mTracking = message.GetDataBufferUBYTE(0) != 0;
    mChanged = false;
}

void cStripMIDIController::UpdateCurrentStore(const cTVNetMessage& request)
{
    if (mTracking && !mChanged)
    {
        SendEmptyReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
        return;
    }
    GetStatus(request);
}

void cStripMIDIController::InitialiseDefaultValues()
{
    for (int key = 0; key < NUMBER_OF_KEYS; ++key)
    {
        SetKeyState(key, false);
        sCustomMIDIMessage& setting = *mSettings[MIDI_MUTE_KEY + key];
        setting.mLastValue = 0;
        SendMIDIMessage(setting, KEY_OFF_VALUE);
        ForListeners(nullptr, [this, key](cChannelListener* listener) { ShowKeyState(key, listener, false); });
        InformOthersOfNewState(KeyStateParameter(key), UBYTE(0));
    }
    SendMIDIMessage(*mSettings[MIDI_FADER], 0);
    ForListeners(nullptr, [](cChannelListener* listener) { listener->SetFaderRaw(0); });
    MIDIToString(0, mFaderGainText, sizeof(mFaderGainText));
    InformOthersOfNewState(P_FADER_VALUE, UWORD(0));
    for (int control = MIDI_GAIN_ROTARY; control < MIDI_MUTE_KEY; ++control)
    {
        SendMIDIMessage(*mSettings[control], 0);
        ShowRotaryValue(control, 0, nullptr);
        InformOthersOfNewState(RotaryValueParameter(control), UWORD(0));
    }
    UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, ValueSegments(0));
}

void cStripMIDIController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod >= P_FIRST_SETTING && sourceMethod < P_FIRST_SETTING + NUMBER_OF_MIDI_CONTROLS)
    {
        const int control = sourceMethod - P_FIRST_SETTING;
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, UWORD(1 + CheckedLength(*mSettings[control])));
        FillSetting(mReplyMessage, control, 0);
        SyscallSendMessage(mReplyMessage);
        return;
    }
    int length = 1;
    UWORD value = 0;
    if (sourceMethod >= P_FIRST_KEY_MODE && sourceMethod < P_FIRST_KEY_MODE + NUMBER_OF_KEYS)
    {
        value = GetKeyMode(sourceMethod - P_FIRST_KEY_MODE);
    }
    else if (sourceMethod == P_FADER_VALUE)
    {
        length = 2;
        value = UWORD(2 * mSettings[MIDI_FADER]->mLastValue);
    }
    else if (sourceMethod >= P_GAIN_ROTARY_VALUE && sourceMethod < P_MUTE_STATE)
    {
        length = 2;
        value = mSettings[sourceMethod - P_GAIN_ROTARY_VALUE + MIDI_GAIN_ROTARY]->mLastValue;
    }
    else if (sourceMethod >= P_MUTE_STATE && sourceMethod <= P_MIX_STATE && (sourceMethod - P_MUTE_STATE) % 2 == 0)
    {
        value = GetKeyState((sourceMethod - P_MUTE_STATE) / 2);
    }
    else
    {
        cChannelStripControl::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, UWORD(length));
    if (length == 2)
    {
        mReplyMessage.SetDataBufferUWORD(value, 0);
    }
    else
    {
        mReplyMessage.SetDataBufferUBYTE(UBYTE(value), 0);
    }
    SyscallSendMessage(mReplyMessage);
}

void cStripMIDIController::ShowLowerDisplay(cChannelListener* listener)
{
    const ULONG function = RotaryFunction();
    const int control = int(function) + MIDI_GAIN_ROTARY;
    if (IsRotaryControl(control))
    {
        listener->SetLowerDisplay(LOWER_DISPLAY_GENERIC, ValueSegments(mSettings[control]->mLastValue));
    }
    else
    {
        listener->SetLowerDisplay(LOWER_DISPLAY_OFF, 0);
    }
}

void cStripMIDIController::RotaryFunctionChange()
{
    ForListeners(nullptr, [this](cChannelListener* listener) { ShowLowerDisplay(listener); });
}

void cStripMIDIController::Connect(cChannelListener* listener)
{
    listener->Connect(this);
    listener->SetColour(mColour);
    listener->SetRotaryColour(mRotaryColour);
    listener->SetRotaryFunctionName(mRotaryFunctionName);
    listener->SetMute(mMuted);
    listener->SetPAFL(mPAFL);
    listener->SetStereo(mStereo);
    listener->SetTop1Text(TOP_TEXT);
    listener->SetInDCAGroup(mInDCAGroup);
    listener->SetMutedByDCA(mMutedByDCA);
    listener->SetGateActive(mGateEnabled && mGateGRActive);
    listener->SetGRMeter(mCompressorEnabled ? mCompGRMeter : 0);
    listener->SetSafeIcon(mMainSceneSafe);
    if (mBankSwitcherManager && mBankSwitcherManager->GetSceneSafeAssign())
    {
        listener->SetMix(mMainSceneSafe);
    }
    else
    {
        listener->SetMix(mMixOn);
        listener->SetMeter(mMeters[0], mMeters[2]);
        listener->SetPeaking(mPeaking);
    }
    listener->SetMixChannelIcon(MAIN_CHANNEL);
    mFaderOnMainLevel = true;
    listener->SetOnIcon(false);
    listener->SetMixAssignMode(SHIFT_MODE_HIDDEN);
    listener->SetFaderRaw(UWORD(2 * mSettings[MIDI_FADER]->mLastValue));
    listener->SetLowerDisplay(LOWER_DISPLAY_OFF, 0);
    listener->SetGainRotaryRange(0, ROTARY_UPPER);
    listener->SetPanRotaryRange(0, ROTARY_UPPER);
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        listener->SetCustomRotaryRange(eCustomRotaryId(id), 0, ROTARY_UPPER, false);
    }
    ShowLowerDisplay(listener);
    listener->SetGainRotary(mSettings[MIDI_GAIN_ROTARY]->mLastValue);
    listener->SetPanRotary(mSettings[MIDI_PAN_ROTARY]->mLastValue);
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        listener->SetCustomRotaryValue(eCustomRotaryId(id), mSettings[MIDI_CUSTOM_ROTARY_1 + id]->mLastValue);
    }
    listener->SetPreIcon(false);
    listener->SetPrePostMode(SHIFT_MODE_HIDDEN);
    listener->SetText(GetCurrentTextDisplay());
}

const char* cStripMIDIController::GetCurrentTextDisplay()
{
    if (View() == VIEW_FADER_LEVEL)
    {
        return mFaderGainText;
    }
    return cChannelStripControl::GetCurrentTextDisplay();
}
