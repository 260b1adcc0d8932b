#pragma once
// The pane popup menu "PopupMenu2" on every picture, video panel and box of the panes: its nine
// items in order, each calling its owner's handler, and their states and captions prepared at
// each press on a pane.
#include <QMenu>
#include <functional>

class TLecteurPrincipale;
class QAction;

class PopupVoies : public QMenu {
public:
    // `pleinEcran` is the full-screen item; `accesMagneto` opens the selected pane's camera in
    // playback (empty: nothing).
    PopupVoies(TLecteurPrincipale& form, QAction& pleinEcran, std::function<void()> accesMagneto);
    // The captions and states for a press on pane `voie`.
    void Prepare(int voie);

private:
    QAction* Action(const char* nom, const char* texte, std::function<void()> clic);

    TLecteurPrincipale& form_;
};
