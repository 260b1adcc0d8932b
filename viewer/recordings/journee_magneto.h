#pragma once
// The playback day: the hour bar and the minute markers (barre_heures.h).
#include "viewer/recordings/barre_heures.h"
