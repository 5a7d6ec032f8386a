#pragma once

#include "SurfaceTestControls.h"

#include <QString>
#include <memory>
#include <vector>

// Stand-ins for every rack object the surface strips and the channel colours
// link to, under the given prefix, so the link builder makes every link of a
// surface that has no rack in the process. Their parameters are the rack
// objects' own numbering: a test can play the rack on them.
class cRackStandIns
{
public:
    explicit cRackStandIns(const QString& prefix = QString())
    {
        constexpr int INPUTS = 128;
        constexpr int BUSES = 64;
        Add(prefix + "Global Metering Sources", 3);
        Add(prefix + "Input Mixer", 0xE080);
        Add(prefix + "Scene safe manager", 0x318);
        Add(prefix + "AutoMicMixer", 0x107);
        Add(prefix + "PreAmp Option Manager", 0x80);
        Add(prefix + "Input to Matrix Proxy", 0x8000);
        Add(prefix + "Mix Mixer", 0xA202);
        Add(prefix + "FX Return Mixer", 0x5900);
        Add(prefix + "Monitor Mixer", 14);
        Add(prefix + "Monitor Channel Name Colour Manager", 4);
        Add(prefix + "FX Send Mixer", 0x390);
        Add(prefix + "MCA Delta Manager", 24);
        const struct
        {
            const char* mName;
            int mCount;
        } colourManagers[] = {{"Input Channel", 128},         {"Mono Group Channel", 64}, {"Stereo Group Channel", 32},
                              {"Mono Aux Channel", 64},       {"Stereo Aux Channel", 32}, {"Mono FX Send Channel", 16},
                              {"Stereo FX Send Channel", 16}, {"Main Channel", 6},        {"Mono Matrix Channel", 64},
                              {"Stereo Matrix Channel", 32},  {"FX Return Channel", 16},  {"DCA Channel", 24}};
        for (const auto& manager : colourManagers)
        {
            Add(prefix + manager.mName + " Name Colour Manager", UWORD(2 * manager.mCount));
        }
        for (int input = 1; input <= INPUTS; ++input)
        {
            Add(prefix + QString::asprintf("Compressor, Input Channel %02d - Intermediate", input), 9);
            Add(prefix + QString::asprintf("Gate, Input Channel %02d - Intermediate", input), 12);
            Add(prefix + QString::asprintf("Highpass Filter Input Channel %02d - Intermediate", input), 2);
            Add(prefix + QString::asprintf("Lowpass Filter Input Channel %02d - Intermediate", input), 5);
            Add(prefix + QString::asprintf("Direct Output, Input Channel %02d", input), 2);
            Add(prefix + QString::asprintf("Stereo Image Input Channel %02d", input), 2);
        }
        // Surface objects the MIDI strips link to.
        for (const char* name : {"MIDI Strip Name Colour Manager", "Surface Scene Safe Manager", "Surface MIDI Manager",
                                 "MIDI Strip Matcher"})
        {
            Add(name, 0x400);
        }
        for (int bus = 1; bus <= BUSES; ++bus)
        {
            Add(prefix + QString::asprintf("Compressor, Mix Channel %02d - Intermediate", bus), 9);
            Add(prefix + QString::asprintf("Graphic EQ, Mix Channel %02d - Intermediate", bus), 3);
        }
    }

    cTestControl* Add(const QString& name, UWORD parameters)
    {
        mObjects.push_back(std::make_unique<cTestControl>(name.toLatin1().constData(), parameters));
        return mObjects.back().get();
    }

private:
    std::vector<std::unique_ptr<cTestControl>> mObjects;
};
