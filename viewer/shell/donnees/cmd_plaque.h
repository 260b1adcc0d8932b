#pragma once
// The plate window TCmdPlaque, one for each of the panes 0 to 7 (window n = pane n - 1): the last
// ten readings of the pane's camera that the dispatcher hands over, each normalised and listed
// with its time stamp, a repeat within five seconds dropped; a double click plays the camera
// back from the reading; "Ajout en BDD" adds the selected plate to the known plates of the
// camera when the recorder's files are on this PC. The window keeps its size; closing hides it.
#include <QCheckBox>
#include <QListWidget>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "viewer/shell/donnees/lectures_plaques.h"

class TLecteurPrincipale;
class TQJBouton;

class TCmdPlaque : public QWidget {
public:
    explicit TCmdPlaque(int numero, QWidget* parent = nullptr);
    const int NumeroFenetre;

    int32_t NumeroCamera = -1;   // the number the dispatcher gives the pane's camera
    std::string NomCamera;       // at most 30 characters
    int32_t DernierFichier = 0;  // number of the hand-off file read last
    bool FichierLu = false;      // until the first file, number 0 is read too

    std::function<int64_t()> Horloge;   // wall clock, ms since 1970; the system's when empty
    std::function<void()> Bip;          // the standard beep; QApplication::beep when empty
    Renommage Renomme;                  // the rename of the known-plates file (std::rename when empty)
    TLecteurPrincipale* Principale = nullptr; // the main window the jump to playback acts on

    QListWidget* Liste;
    QCheckBox* FlagDetails;
    TQJBouton* BoutonEnreg;
    QTimer* TimerResize;

    int ProchaineLigne() const { return anneau_.ProchaineLigne(); }
    const LignesPlaques& Lignes() const { return anneau_.Lignes(); }

    // QuelvoZr8WM_NEW_PLAQUE (file number, camera number) for this window's camera.
    void ApplicationEvents1Message(uint32_t id, uint32_t wParam, uint32_t lParam);
    // Reads "plaque_<numero>.tmp" of the data folder, lists its readings and deletes it.
    void LitFichierPlaque(int32_t numero);
    // One reading through the plate rules and the repeat filter.
    void AjouteLecturePlaque(std::string lecture);
    // Plays the pane's camera back from the selected reading.
    void ListeDblClick();
    // Adds the selected plate to "plaques_v1.dat" for this window's camera.
    void BoutonEnregClick();

protected:
    void closeEvent(QCloseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    int64_t Maintenant() const;
    void Liste_(const std::string& ligne);
    void TimerResizeTimer();
    void Boite(const std::string& texte) const;

    AnneauPlaques anneau_;
};
