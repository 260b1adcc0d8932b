#pragma once
// The camera tree of the main window with its timers and the other ways to choose a pane's
// camera or page: the mouse-down on a pane, the multi-site camera choice and the SD-card page.
// The rules live in viewer/live (noeuds_arbre.h, affecte_camera.h, cycle_ecrans.h); this class
// hands them the window's events and gives them the window's controls.
#include <QAction>
#include <QLineEdit>
#include <QObject>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "viewer/panes/bdd/contexte_bdd.h"
#include "viewer/shell/arbre/cycle_ecrans.h"
#include "viewer/shell/arbre/noeuds_arbre.h"

class QMainWindow;
struct ControlesLecteur;
namespace zr8::bus {
class Bus;
}

inline constexpr int IntervalleTimerTreeMs = 50;
inline constexpr int IntervalleTimerVignetteMs = 250;
inline constexpr int IntervalleTimerInitMonitoringMs = 250;

class ArbreLecteur : public QObject {
public:
    ArbreLecteur(QMainWindow& fenetre, ControlesLecteur& c, zr8::bus::Bus* bus);
    ~ArbreLecteur() override;

    // The tree filled again from the camera database's last build.
    void Remplit();

    void TreeChange(QTreeWidgetItem* noeud);
    void TimerTreeTimer();
    void TreeClick();
    void TimerVignetteTimer();
    void PanelMouseDown(int panneau); // 1..16
    void MenuChoixCameraClick();
    void MenuCarteSDClick();
    void TimerInitMonitoringTimer();
    void FlagCycleClick();
    void DureeCycleChange();
    // The sort boxes of the tree (cameras, recorders, zones), in multi-zone mode only.
    void FlagTriParCamClick(TriZones tri);
    // After a thumbnail drop: the camera node last activated selected again, else the recorder
    // node last activated; nothing when neither is remembered. The node is activated again
    // without showing the thumbnail: the camera was just placed, nothing is left floating.
    void ReselectionneNoeudMemorise();

    static NoeudChoisi Noeud(QTreeWidgetItem* noeud);

    QTreeWidget* Tree = nullptr;
    QTimer* TimerTree = nullptr;
    QTimer* TimerVignette = nullptr;
    QTimer* TimerInitMonitoring = nullptr;
    QLineEdit* DureeCycle = nullptr;
    QAction* MenuCarteSD = nullptr;
    CycleEcrans* Cycle = nullptr;
    NoeudChoisi NoeudCourant;

    // The multi-site camera choice dialog: the chosen site and camera, none when cancelled.
    std::function<std::optional<std::pair<std::string, std::string>>()> ChoixCameraMultiSite;
    // Opens a document or page ("xdg-open" and its argument); the program launcher when empty.
    std::function<void(const std::vector<std::string>&)> Ouvre;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void CreeControles();
    void Relie();
    void DonneLiens();
    void SelectionneRacineCameras();
    void MemoriseNoeud(QTreeWidgetItem* noeud);
    QTreeWidgetItem* Item(const std::optional<NoeudChoisi>& noeud) const;

    // The camera and recorder nodes last activated; none after the tree is filled again.
    std::optional<NoeudChoisi> noeudCamera_, noeudEnregistreur_;
    // The next activation comes from ReselectionneNoeudMemorise: no thumbnail.
    bool reselectionSansVignette_ = false;
    QMainWindow& fenetre_;
    ControlesLecteur& c_;
    zr8::bus::Bus* bus_;
};

// The tree of the main window, refilled after each rebuild of the camera database; nothing while
// no window has one.
void RemplitArbreLecteur();
