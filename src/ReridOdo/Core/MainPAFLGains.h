#pragma once

// The gains of the main and PAFL buses.
// Not finished: its settings and storage come with the mixers.
class cMainPAFLGains
{
};
