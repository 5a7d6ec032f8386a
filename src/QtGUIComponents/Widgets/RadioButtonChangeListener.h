#pragma once

// A form that may refuse a change of a radio group's selection.
class cRadioButtonChangeListener
{
public:
    virtual ~cRadioButtonChangeListener() = default;

    virtual bool CanChangeRadioButton() = 0;
};
