#pragma once

// Mixes the FX sends.
// Not finished: comes with the mixers.
class cFXSendMixerDriver
{
public:
    void SetSuppressEditorLocalDependencies(bool suppress) { mSuppressEditorLocalDependencies = suppress; }
    bool GetSuppressEditorLocalDependencies() const { return mSuppressEditorLocalDependencies; }

private:
    bool mSuppressEditorLocalDependencies = false;
};
