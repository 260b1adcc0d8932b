#pragma once
// The playback channels' protected-recording check and transform: on when the recorder record
// protects the recordings, with the password typed in the playback panel.
#include "viewer/recordings/canal/source_minute_magneto.h"

ProtectionMagneto ProtectionVisu();
