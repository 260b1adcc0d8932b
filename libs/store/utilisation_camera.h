#pragma once
// Where a camera is used by the other records, and the removal of the cameras that lost their
// recorder channel from those records.
#include <cstdint>
#include <string>

// A short description of the records that use the camera, one line (CR LF) per kind with its
// count: monitoring screens showing it in a pane, plans among their first 15 camera icons,
// alarm rules among their 100 camera ids, alarm recipients with its preset action. Empty when
// none uses it or the id is 0 or less.
std::string DecritUtilisationCamera(int32_t idCamera);

// True when an alarm rule that fires on I/O alarms is triggered by that input of that device
// (its all-inputs byte set, or the pair in its list).
bool EntreeUtiliseeParAlarme(int32_t idPeripherique, int32_t entree);

// Every camera that holds no recorder channel is removed from the monitoring panes, the plans'
// first 15 camera icons, the alarm rules' camera lists, the recipients' preset actions and the
// camera lists of the cash registers, known plates, access controls, measurement points and
// face-recognition points. The users' rights and the channel table stay. Always true.
bool RetireCamerasSansVoie();
