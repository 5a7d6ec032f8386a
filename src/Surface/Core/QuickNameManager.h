#pragma once

// The quick names offered when naming channels, kept in a text file.
// Not finished: the names and their file come with the surface settings.
class cQuickNameManager
{
public:
    cQuickNameManager();

    cQuickNameManager(const cQuickNameManager&) = delete;
    cQuickNameManager& operator=(const cQuickNameManager&) = delete;
};
