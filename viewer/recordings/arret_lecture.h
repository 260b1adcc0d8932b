#pragma once
// Stopping the playback of every pane.

// STOP through the playback controls when they exist; without them clears the playback flag of
// panes 0 to 16, each under its pane lock.
void ArreteLecture();
