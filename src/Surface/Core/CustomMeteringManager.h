#pragma once

// The user's custom meter views, kept in a text file.
// Not finished: the views and their file come with the surface settings.
class cCustomMeteringManager
{
public:
    cCustomMeteringManager();

    cCustomMeteringManager(const cCustomMeteringManager&) = delete;
    cCustomMeteringManager& operator=(const cCustomMeteringManager&) = delete;
};
