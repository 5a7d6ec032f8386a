#pragma once

// Called after files are written, so the file system holds them; the desktop's
// file system needs nothing more.
void SyncFS();
