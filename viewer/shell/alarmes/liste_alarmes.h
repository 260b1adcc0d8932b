#pragma once
// The alarm list under the panes: one line per pane in defect, the counters' total and a line
// per kind of alarm present; and the alarm state of each pane that colours its title bar.
#include <string>
#include <vector>

struct ListeAlarmesCalculee {
    std::vector<std::string> Lignes; // Windows-1252
    std::vector<int> Etats;          // per pane of the layout: 0 none, 1 object or zone, 2 alarm
};

// From the pane records 0 .. nombreVoies - 1 and the language texts 71, 200, 51, 202, 203, 204.
ListeAlarmesCalculee CalculeListeAlarmes(int nombreVoies);
