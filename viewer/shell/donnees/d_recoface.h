#pragma once
// The face window TD_RecoFace: the last twenty recognitions that the dispatcher hands over, the
// person's name in large letters, and the picture of the selected one with its time. The picture
// path is the face engine's Windows path; it is opened only through the recorder-path mapping.
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "platform/clock.h"
#include "viewer/shell/donnees/reco_face.h"

class TD_RecoFace : public QWidget {
public:
    explicit TD_RecoFace(QWidget* parent = nullptr);

    // Steady clock of the repeat guard (the process clock when none) and the beep of a new line
    // (QApplication::beep when none).
    zr8::Clock* Horloge = nullptr;
    std::function<void()> Bip;
    int64_t DernierTraitement = 0; // ms of the last face message handled

    QListWidget* Liste;
    QLabel* Image1;
    QLabel* Panel1; // the time of the picture shown
    QTimer* TimerResize;
    QTimer* TimerAffiche;

    int ProchaineLigne() const { return anneau_.ProchaineLigne(); }
    const AnneauRecoFace::Lignes& Lignes() const { return anneau_.Contenu(); }

    // QuelvoZr8WM_NEW_RECO_FACE and QuelvoZr8WM_MAG_RECO_FACE, alike.
    void ApplicationEvents1Message(uint32_t id, uint32_t wParam, uint32_t lParam);
    // Lists every recognition of "recoface.tmp", deletes it, and shows the newest picture 250 ms later.
    void LitFichierRecoFace();
    // The picture of the selected line and its time; a picture that does not load changes nothing.
    void AffichePhotoVisage();
    void ListeClick();
    // The mode switch empties the twenty lines; the next recognition keeps its place.
    void VideListe();

private:
    int64_t Maintenant() const;

    AnneauRecoFace anneau_;
    QSize tailleCreation_;
};
