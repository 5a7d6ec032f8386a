#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"

#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

const UWORD cReridOdoDiscoveryObjectBase::OWN_MINIMUM_REPLY_LENGTH[NUMBER_OF_STATES - NUMBER_OF_COMMON_STATES] = {
    1, // the DSP version text
    NUMBER_OF_JUMPERS,
    NUMBER_OF_HARDWARE_IDENTS,
    1, // the boot status
    0, // finished
};

const cEnquiryDiscoveryObjectBase::sEnquiry cReridOdoDiscoveryObjectBase::RACK_ENQUIRY = {OWN_FSM,
                                                                                          eFinished,
                                                                                          OWN_MINIMUM_REPLY_LENGTH,
                                                                                          UNIT_TYPE_RX32,
                                                                                          UNIT_TYPE_UNKNOWN_RERIDODO,
                                                                                          "192.168.1.70",
                                                                                          RETRY_COUNTDOWN_TICKS,
                                                                                          RETRY_COUNTDOWN_TICKS};

// Columns: reply ok, reply fail, retry time ran out. A failed request waits for
// the retry time and is then sent again; so is one that got no answer.
// Hardware idents are optional: a rack that does not give them in time is
// taken as one without them.
const cReridOdoDiscoveryObjectBase::sFSMCell
    cReridOdoDiscoveryObjectBase::OWN_FSM[NUMBER_OF_STATES - NUMBER_OF_COMMON_STATES][NUMBER_OF_EVENTS] = {
        {{eWaitingForJumperSettings, ACTION_STORE_DSP_VERSION_REQUEST_JUMPER_SETTINGS},
         {eWaitingForDSPVersion, ACTION_NONE},
         {eWaitingForDSPVersion, ACTION_REQUEST_DSP_VERSION}},
        {{eWaitingForHardwareIdents, ACTION_STORE_JUMPER_SETTINGS_REQUEST_HARDWARE_IDENTS},
         {eWaitingForJumperSettings, ACTION_NONE},
         {eWaitingForJumperSettings, ACTION_REQUEST_JUMPER_SETTINGS}},
        {{eWaitingForBootStatus, ACTION_STORE_HARDWARE_IDENTS_REQUEST_BOOT_STATUS},
         {eWaitingForHardwareIdents, ACTION_NONE},
         {eWaitingForBootStatus, ACTION_REQUEST_BOOT_STATUS}},
        {{eFinished, ACTION_STORE_BOOT_STATUS},
         {eWaitingForBootStatus, ACTION_NONE},
         {eWaitingForBootStatus, ACTION_REQUEST_BOOT_STATUS}},
        {{eFinished, ACTION_ERROR}, {eFinished, ACTION_ERROR}, {eFinished, ACTION_ERROR}},
};

cReridOdoDiscoveryObjectBase::cReridOdoDiscoveryObjectBase(const char* name, const char* unitPrefix,
                                                           bool channelSelector, unsigned retryLimit, bool findNow)
    : cEnquiryDiscoveryObjectBase(name, unitPrefix, IDENTIFICATION_NAME, NUMBER_OF_PARAMETERS, RACK_ENQUIRY, retryLimit,
                                  retryLimit, findNow),
      mChannelSelector(channelSelector)
{
}

void cReridOdoDiscoveryObjectBase::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod > M_MIDI_CHANNEL && message.mMethod <= P_CHANNEL_SELECTOR_INSTANCE)
    {
        HandleParameter(message);
        return;
    }
    cEnquiryDiscoveryObjectBase::EntrypointMessage(message);
}

void cReridOdoDiscoveryObjectBase::HandleParameter(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == P_MIXER_CONFIGURATION)
    {
        if (!HasLength(message, sMixerConfigurationSettings::MESSAGE_LENGTH + 1, "mixer configuration"))
        {
            return;
        }
        const bool changed = StoreMixerConfiguration(&message);
        if (mAwaitingFirstMixerConfiguration)
        {
            mAwaitingFirstMixerConfiguration = false;
            SendInitialEnquiryCompleteMessage();
        }
        else
        {
            SendNewMixerConfigurationMessage(changed);
        }
        return;
    }
    if (method == P_INPUT_CONFIGURATION)
    {
        if (!HasLength(message, mInputConfiguration.GetTVNetMessageLength(), "input configuration"))
        {
            return;
        }
        StoreInputStereoConfiguration(&message);
        if (!mAwaitingFirstMixerConfiguration)
        {
            NewInputConfiguration();
        }
        return;
    }
    if (!HasLength(message, 1, "parameter"))
    {
        return;
    }
    if (method == P_AUDIO_CORE_CREATED)
    {
        if (message.GetDataBufferUBYTE(0) != 0)
        {
            CreateAssignmentsAfterAudioCoreCreated();
        }
    }
    else if (method == P_CHANNEL_SELECTOR_INSTANCE)
    {
        mChannelSelectorInstance = message.GetDataBufferUBYTE(0);
    }
    else
    {
        StoreSigGenAssignSettings(message);
    }
}

bool cReridOdoDiscoveryObjectBase::PerformOwnAction(ULONG action, cTVNetMessage* message)
{
    switch (action)
    {
    case ACTION_STORE_NETWORK_SETTINGS_REQUEST_DSP_VERSION:
        StoreNetworkSettings(message);
        FindDSPVersion();
        break;
    case ACTION_REQUEST_DSP_VERSION:
        FindDSPVersion();
        break;
    case ACTION_STORE_DSP_VERSION_REQUEST_JUMPER_SETTINGS:
        StoreDSPVersion(message);
        FindJumperSettings();
        break;
    case ACTION_REQUEST_JUMPER_SETTINGS:
        FindJumperSettings();
        break;
    case ACTION_STORE_JUMPER_SETTINGS_REQUEST_HARDWARE_IDENTS:
        StoreJumperSettings(message);
        FindHardwareIdents();
        break;
    case ACTION_STORE_HARDWARE_IDENTS_REQUEST_BOOT_STATUS:
        StoreHardwareIdents(message);
        FindBootStatus();
        break;
    case ACTION_REQUEST_BOOT_STATUS:
        FindBootStatus();
        break;
    case ACTION_STORE_BOOT_STATUS:
        StoreBootStatus(message);
        if (GetBootStatus() != 0)
        {
            SendInitialEnquiryCompleteMessage();
        }
        else
        {
            QueueLinkFromUnitObject(IDENTIFICATION_NAME, P_RACK_AUDIO_CORE_CREATED, P_AUDIO_CORE_CREATED, false);
        }
        break;
    default:
        return false;
    }
    return true;
}

bool cReridOdoDiscoveryObjectBase::ReportsHardwareIdents() const
{
    if (GetVersionMajor() != HARDWARE_IDENTS_VERSION_MAJOR)
    {
        return GetVersionMajor() > HARDWARE_IDENTS_VERSION_MAJOR;
    }
    return GetVersionMinor() == HARDWARE_IDENTS_VERSION_MINOR && !HasVersionLetter() &&
           GetVersionThirdDigit() >= HARDWARE_IDENTS_VERSION_THIRD;
}

void cReridOdoDiscoveryObjectBase::FindHardwareIdents()
{
    if (ReportsHardwareIdents())
    {
        SendRequest(M_GET_HARDWARE_IDENTS);
    }
    else
    {
        ProcessEvent(eRetryTimeout, nullptr);
    }
}

void cReridOdoDiscoveryObjectBase::StoreDSPVersion(cTVNetMessage* message)
{
    strlcpy(mDSPVersion, message->GetDataBufferString(0), sizeof(mDSPVersion));
}

void cReridOdoDiscoveryObjectBase::StoreJumperSettings(cTVNetMessage* message)
{
    for (int i = 0; i < NUMBER_OF_JUMPERS; ++i)
    {
        mJumpers[i] = message->GetDataBufferUBYTE(i);
    }
}

void cReridOdoDiscoveryObjectBase::StoreHardwareIdents(cTVNetMessage* message)
{
    for (int i = 0; i < NUMBER_OF_HARDWARE_IDENTS; ++i)
    {
        mHardwareIdents[i] = message->GetDataBufferUBYTE(i);
    }
}

bool cReridOdoDiscoveryObjectBase::StoreMixerConfiguration(cTVNetMessage* message)
{
    sMixerConfigurationSettings settings;
    const UWORD loadingOffset = settings.UnpackTVNetMessage(*message, 0);
    mLoading = message->GetDataBufferUBYTE(loadingOffset) != 0;
    if (!settings.IsValid() || settings == mMixerConfiguration)
    {
        return false;
    }
    mMixerConfiguration = settings;
    return true;
}

void cReridOdoDiscoveryObjectBase::StoreInputStereoConfiguration(cTVNetMessage* message)
{
    mInputConfiguration.UnpackTVNetMessage(*message, 0);
}

void cReridOdoDiscoveryObjectBase::StoreSigGenAssignSettings(cTVNetMessage& message)
{
    const int index = int(message.mMethod) - P_FIRST_SIG_GEN_ASSIGN;
    if (index < 0 || index >= NUMBER_OF_SIG_GEN_ASSIGNS)
    {
        TRACE_ERROR("Signal generator assign %d out of range", index);
        return;
    }
    mSigGenAssigns[index] = message.GetDataBufferUBYTE(0) != 0;
}

void cReridOdoDiscoveryObjectBase::SetSigGenAssign(UBYTE index, bool assign)
{
    if (index >= NUMBER_OF_SIG_GEN_ASSIGNS)
    {
        TRACE_ERROR("Signal generator assign %d out of range", index);
        return;
    }
    mSigGenAssigns[index] = assign;
    InformParameter(UWORD(P_FIRST_SIG_GEN_ASSIGN + index), assign ? 1 : 0);
}

void cReridOdoDiscoveryObjectBase::CreateAssignmentsAfterAudioCoreCreated()
{
    if (mChannelSelector)
    {
        QueueLinkFromUnitObject(CHANNEL_SELECTOR_MANAGER_NAME, P_RACK_CHANNEL_SELECTOR_INSTANCE,
                                P_CHANNEL_SELECTOR_INSTANCE, false);
    }
    QueueLinkFromUnitObject(IDENTIFICATION_NAME, P_RACK_INPUT_CONFIGURATION, P_INPUT_CONFIGURATION, false);
    QueueLinkFromUnitObject(IDENTIFICATION_NAME, P_RACK_MIXER_CONFIGURATION, P_MIXER_CONFIGURATION, false);
    for (int k = 0; k < NUMBER_OF_SIG_GEN_ASSIGNS; ++k)
    {
        QueueLinkFromUnitObject(CHANNEL_MAPPER_NAME, UWORD(P_RACK_FIRST_SIG_GEN_ASSIGN + k),
                                UWORD(P_FIRST_SIG_GEN_ASSIGN + k), true);
    }
    QueueLinkFromUnitObject(MIDI_MANAGER_NAME, P_RACK_MIDI_CHANNEL, M_MIDI_CHANNEL, true);
}

void cReridOdoDiscoveryObjectBase::SendMixerConfigurationSetMessage(const sMixerConfigurationSettings* settings,
                                                                    bool loading)
{
    if (!settings)
    {
        TRACE_ERROR("No mixer configuration to send");
        return;
    }
    mReplyMessage.SetLength(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    const UWORD loadingOffset = settings->PackTVNetMessage(mReplyMessage, 0);
    mReplyMessage.SetDataBufferUBYTE(loading ? 1 : 0, loadingOffset);
    SendToIdentification(mReplyMessage, M_SET_MIXER_CONFIGURATION);
}

void cReridOdoDiscoveryObjectBase::SendInputConfigurationSetMessage(const sInputConfigurationSettings* settings,
                                                                    bool flag)
{
    if (!settings)
    {
        TRACE_ERROR("No input configuration to send");
        return;
    }
    mReplyMessage.SetLength(UWORD(settings->GetTVNetMessageLength() + 1));
    const UWORD flagOffset = settings->PackTVNetMessage(mReplyMessage, 0);
    mReplyMessage.SetDataBufferUBYTE(flag ? 1 : 0, flagOffset);
    SendToIdentification(mReplyMessage, M_SET_INPUT_CONFIGURATION);
}

void cReridOdoDiscoveryObjectBase::SendSyncFSMessage()
{
    SendToIdentificationWithoutData(M_SYNC_FILE_SYSTEM);
}

void cReridOdoDiscoveryObjectBase::LoadVirtualQSnakeDevice(UBYTE slot)
{
    SendToIdentificationWithByte(M_LOAD_VIRTUAL_QSNAKE_DEVICE, slot);
}

UBYTE cReridOdoDiscoveryObjectBase::GetChannelSelectorInstanceNumber() const
{
    if (!mChannelSelector)
    {
        TRACE_ERROR("Getting instance nummber without asking for a channel selector to be created");
    }
    return mChannelSelectorInstance;
}

bool cReridOdoDiscoveryObjectBase::GetJumperValue(int jumper) const
{
    if (jumper < 0 || jumper >= NUMBER_OF_JUMPERS)
    {
        TRACE_ERROR("Jumper: %d,  Out of range", jumper);
        return false;
    }
    return mJumpers[jumper] != 0;
}

bool cReridOdoDiscoveryObjectBase::IsLatticeHardwarePresent() const
{
    const UBYTE main = mHardwareIdents[MAIN_BOARD];
    const UBYTE slave = mHardwareIdents[AUDIO_SLAVE_BOARD];
    return main == 5 || main == 19 || slave == 5 || slave == 6 || slave == 7 || (slave >= 25 && slave <= 28) ||
           mHardwareIdents[FX_BOARD] == 4;
}

UBYTE cReridOdoDiscoveryObjectBase::GetNumberOfInputSockets() const
{
    switch (GetUnitType())
    {
    case UNIT_TYPE_RX32:
    case UNIT_TYPE_RXC32:
        return 32;
    case UNIT_TYPE_RX48:
    case UNIT_TYPE_RXC48:
        return 48;
    case UNIT_TYPE_RX0:
        return 0;
    default:
        return 64;
    }
}

UBYTE cReridOdoDiscoveryObjectBase::GetNumberOfOutputSockets() const
{
    switch (GetUnitType())
    {
    case UNIT_TYPE_RX32:
    case UNIT_TYPE_RXC32:
        return 16;
    case UNIT_TYPE_RX48:
    case UNIT_TYPE_RXC48:
        return 24;
    case UNIT_TYPE_RX0:
        return 0;
    default:
        return 32;
    }
}
