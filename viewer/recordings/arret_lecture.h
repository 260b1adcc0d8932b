#pragma once
// Stopping the playback of every pane.

// Clears the playback flag of panes 0 to 16, each under its pane lock.
void ArreteLecture();
