#pragma once
// The PTZ control panel: a small stay-on-top tool window that drives the motorised camera of
// the PTZ target pane (presets, centring, continuous moves and zoom, patrol schedule). It never
// talks to the network: each action sets a request in the target pane's record, under that
// pane's lock, and the pane's transport thread sends the command word. Each request is checked
// against the user's rights on the camera the pane shows at that moment.
#include <QWidget>
#include <array>
#include <cstdint>

#include "viewer/live/regles_ptz.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TQJBouton;
class TLecteurPrincipale;

class TCmdPtz : public QWidget {
public:
    // `form` gives the pane pictures' size for centring; none: no centring and no zoom steps.
    explicit TCmdPtz(TLecteurPrincipale* form, QWidget* parent = nullptr);

    void FormCreate();
    // Takes the target pane's camera: the choice to store presets, the title, the preset hints,
    // the diagonals and the patrol box. At creation and at each new target pane.
    void PrendVoie();
    // The caption: the target pane's camera name.
    void Titre();
    // A registered message of the bus: a new target pane, or the close. True when handled.
    bool ApplicationEvents1Message(uint32_t id, uint32_t wParam, uint32_t lParam);

    // The button actions (also reached by the mouse on the buttons).
    void Preset(int k);
    void Centrage(DirectionPtz d);
    void ZoomPas(bool plus);
    void Mouvement(DirectionPtz d);
    void Stop();
    void ZoomContinu(bool plus);
    void ZoomStop();
    void FlagPlanningRondesClick();

    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupePreset;
    QCheckBox *FlagRapide, *FlagPlanningRondes;
    QRadioButton *FlagGetPreset, *FlagSetPreset;
    QLabel* Label1;
    std::array<TQJBouton*, 45> QJBouton{}; // QJBouton[n] is "QJBouton<n>", 1..44
    TQJBouton *BoutonZoomPlus, *BoutonZoomMoins;

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    void PlaceColonnes();
    TQJBouton* Bouton(QWidget* parent, int n, const QString& legende, QRect place);
    void Grille(QGroupBox* groupe, const std::array<int, 8>& numeros);
    void LitCamera();
    bool VoieValide() const;
    bool Autorisee(int octetDroit) const;
    void Journal(const char* texte) const;

    TLecteurPrincipale* form_;
};
