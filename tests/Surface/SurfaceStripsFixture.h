#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "Surface/Core/BankSwitcher.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/CX5000ChannelMapperDiscovery.h"
#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/DisplayADriver.h"
#include "Surface/Core/MCAActivationManager.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SurfaceRTAControlNetObject.h"
#include "Surface/Core/SurfaceSwitchManager.h"
#include "Surface/Core/SurfaceUserIdentification.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "TVNet/Core/SystemBuilder.h"

#include "QuietApplications.h"
#include "RackStandIns.h"
#include "RouterFixture.h"
#include "SurfaceTestControls.h"

#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A surface user without any profile yet: every permission is refused.
class cRefusingUser : public cSurfaceUserIdentification
{
public:
    cRefusingUser() : cSurfaceUserIdentification(nullptr, nullptr, "User Profile Manager") {}
    void PermissionBlocked() override { ++mBlocked; }
    int mBlocked = 0;
};

// A KS-3 surface's bank switchers with every surface control they link to,
// stand-ins for the rack objects the strips link to, the rack discovery
// object with the given configuration and the surface's patch mirror, all
// linked by the real link builder over a router the test delivers.
class cSurfaceStripsFixture
{
public:
    static constexpr long long IMAGE_SIZE = 1 << 20;
    static constexpr int DISPLAY_BOARDS = 9;

    cSurfaceStripsFixture(const QString& storagePath, const sMixerConfigurationSettings& mixer,
                          const std::vector<int>& stereoPairs)
        : mRouter(true), mStorage(storagePath, IMAGE_SIZE, false, false),
          mRack("Test Rack Discovery", "", &mApplication, true, 0)
    {
        SendInputConfiguration(stereoPairs);
        SendMixerConfiguration(mixer);
        CreateControls();
        for (int board = 0; board < DISPLAY_BOARDS; ++board)
        {
            mDisplayBoards.push_back(std::make_unique<cDisplayADriver>(nullptr, UBYTE(board)));
            mDisplays[board] = mDisplayBoards.back().get();
        }
        mManager = std::make_unique<cBankSwitcherManager>(&mRack, mSwitchLEDs.get(), mDisplays, nullptr, nullptr,
                                                          nullptr, mStorage, *mHardware);
        mMapper = std::make_unique<cCX5000ChannelMapperDiscovery>("Surface Channel Mapper Discovery", &mRack, nullptr,
                                                                  nullptr, nullptr, mManager.get());
        mManager->InitialEnquiryComplete(mMapper.get());
    }

    ~cSurfaceStripsFixture()
    {
        mManager.reset();
        mMapper.reset();
        Settle();
    }

    void SendInputConfiguration(const std::vector<int>& stereoPairs)
    {
        cTVNetMessage input(sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS);
        for (int pair = 0; pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS; ++pair)
        {
            input.SetDataBufferUBYTE(0, pair);
        }
        for (int pair : stereoPairs)
        {
            input.SetDataBufferUBYTE(1, pair);
        }
        input.mMethod = cReridOdoDiscoveryObjectBase::P_INPUT_CONFIGURATION;
        mRack.EntrypointMessage(input);
    }

    void SendMixerConfiguration(const sMixerConfigurationSettings& mixer)
    {
        cTVNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
        mixer.PackTVNetMessage(message, 0);
        message.SetDataBufferUBYTE(0, sMixerConfigurationSettings::MESSAGE_LENGTH);
        message.mMethod = cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION;
        mRack.EntrypointMessage(message);
    }

    // Delivers until the builder has made every queued link; false when it stalls.
    bool Settle()
    {
        for (int pass = 0; pass < 100; ++pass)
        {
            mRouter.DeliverPending();
            if (mRouter.Buffered() == 0 && !gSystemBuilder->IsBusy())
            {
                return true;
            }
        }
        return false;
    }

    cTestControl* Control(const QString& name) { return mControls.at(name.toStdString()).get(); }
    cTestControl* AddRackObject(const QString& name, UWORD parameters) { return mRackObjects.Add(name, parameters); }
    cSurfaceChannels* Channels() { return mManager->GetSurfaceChannels(); }
    cBankSwitcher* Bank(eBank bank) const { return mManager->GetBank(bank); }

    cRouterFixture mRouter;
    cNonVolatileStorageManager mStorage;
    cQuietMixRackApplication mApplication;
    cReridOdoDiscoveryObject mRack;
    cRackStandIns mRackObjects;
    std::unique_ptr<cSurfaceHardwareDiscovery> mHardware;
    std::unique_ptr<cDiagnosticModeManager> mDiagnostics;
    std::unique_ptr<cSwitchLEDUSBDriver> mSwitchLEDs;
    std::vector<std::unique_ptr<cDisplayADriver>> mDisplayBoards;
    cDisplayADriver* mDisplays[DISPLAY_BOARDS] = {};
    std::map<std::string, std::unique_ptr<cTestControl>> mControls;
    std::unique_ptr<cSurfaceSwitchManager> mSwitchManager;
    std::unique_ptr<cSurfaceRTAControlNetObject> mRTAControl;
    std::unique_ptr<cMCAActivationManager> mMCAActivation;
    std::unique_ptr<cBankSwitcherManager> mManager;
    std::unique_ptr<cCX5000ChannelMapperDiscovery> mMapper;

private:
    void Add(const QString& name, UWORD parameters)
    {
        mControls[name.toStdString()] = std::make_unique<cTestControl>(name.toLatin1().constData(), parameters);
    }

    // Every surface control and surface object the banks link to.
    void CreateControls()
    {
        mHardware = std::make_unique<cSurfaceHardwareDiscovery>(nullptr);
        mHardware->SetUnitType(UNIT_TYPE_KS3);
        for (int bank = BANK_LEFT; bank <= BANK_RIGHT; ++bank)
        {
            const int strips = mHardware->GetNumberOfStripsForBank(eBank(bank));
            if (strips == 0)
            {
                continue;
            }
            Add(QString::asprintf("Control Surface Fader Bank %02d Radio Switch Manager", bank + 1), 4);
            for (int layer = 1; layer <= cBankSwitcherManager::NUMBER_OF_LAYERS; ++layer)
            {
                Add(QString::asprintf("Control Surface Fader Bank %02d Layer %02d Peak LED", bank + 1, layer), 1);
            }
            for (int strip = 1; strip <= strips; ++strip)
            {
                const int surfaceStrip = mHardware->GetStripOffsetForBank(eBank(bank)) + strip;
                for (const char* format :
                     {"Control Surface Motor Fader %02d", "Control Surface Channel %02d Mute Switch",
                      "Control Surface Channel %02d DCA Mute LED", "Control Surface Channel Meter %02d",
                      "Control Surface Channel %02d Gate Active", "Control Surface Channel %02d PAFL Switch",
                      "Control Surface Channel %02d Select Switch", "Control Surface Channel %02d Mix Switch",
                      "Control Surface Channel %02d Mix Switch LED", "Control Surface Channel %02d Rotary LED"})
                {
                    Add(QString::asprintf(format, surfaceStrip), 3);
                }
                for (int child = 1; child <= 7; ++child)
                {
                    Add(QString::asprintf("Control Surface Channel Rotary %02d - Child %02d", surfaceStrip, child), 3);
                }
            }
        }
        for (const char* name :
             {"Control Surface Left Assign Switch", "Control Surface Left Pre Post Switch",
              "Control Surface Middle Assign Switch", "Control Surface Middle Pre Post Switch",
              "Control Surface Talk Assign-Level Switch", "Control Surface Setup Switch",
              "Control Surface Listen Switch", "Control Surface Copy Switch", "Control Surface Paste Switch",
              "Control Surface Reset Switch", "Control Surface Safes Switch", "Control Surface Freeze In Layers Switch",
              "Control Surface GEQ Fader Flip Switch", "Control Surface Home Switch",
              "Control Surface View Switch Manager", "Control Surface Encoder Function Switch Manager",
              "Control Surface PAFL LED", "Follow Pan Settings"})
        {
            Add(name, 1);
        }
        Add("Channel Mapper", 0x160);
        Add("Metering Repeater", 0xDC2);
        Add("Control Surface Main Meter Left", 2);
        Add("Control Surface Main Meter Right", 2);
        Add("Control Surface Channel Selector 01", 0xDA);
        Add("DCA Levels and Mutes", 0x2D0);
        Add("Control Surface Channel Selector Lite", 0x92);
        mSwitchManager = std::make_unique<cSurfaceSwitchManager>("Surface Switch Manager");
        mRTAControl = std::make_unique<cSurfaceRTAControlNetObject>("Surface RTA Control", mStorage);
        mMCAActivation = std::make_unique<cMCAActivationManager>(mStorage);
        mDiagnostics = std::make_unique<cDiagnosticModeManager>("Diagnostic Mode Manager", *mHardware);
        mSwitchLEDs = std::make_unique<cSwitchLEDUSBDriver>(*mHardware, nullptr, false, mDiagnostics.get(),
                                                            cSwitchLEDUSBDriver::IMAGES_ONLY);
    }
};
