#pragma once
// The viewer's main window. Empty for now: its start, its panes and its commands come with the
// main window's own code.
#include <QMainWindow>
#include <vector>

namespace zr8 {
class WorkerThread;
}

class TLecteurPrincipale : public QMainWindow {
public:
    explicit TLecteurPrincipale(QWidget* parent = nullptr);

    // The threads of the live or playback set that runs; none while no set exists.
    std::vector<zr8::WorkerThread*> ThreadsJeu() const { return {}; }
};
