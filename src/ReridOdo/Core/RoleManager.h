#pragma once

// The user roles of the rack.
// Not finished: its roles and storage come with the scenes.
class cRoleManager
{
};
