#pragma once
// The OMC ticket window TDCaissesOMC: window n = 1 to 16 shows the ticket blocks of register n
// (header panel Entete, body Corps of 60 rows in two columns, footer panel Pied) on a key colour
// that lets the video through; window n + 16 is its background, painted in the sections'
// colours and blended by the register's opacity. The look, place and display mode of a
// register live in "omc<n>.ini" (proprietes_omc.h); the right button opens their dialog.
#include <QLabel>
#include <QScrollArea>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/clock.h"
#include "viewer/shell/donnees/fenetre_paire.h"
#include "viewer/shell/donnees/proprietes_omc.h"
#include "viewer/shell/donnees/ticket_omc.h"

class TDCaissesOMC : public FenetrePaire {
public:
    explicit TDCaissesOMC(int numero, QWidget* parent = nullptr);

    // The clock of the display times (the process clock when none).
    zr8::Clock* Horloge = nullptr;

    int32_t DernierNumero = 0;     // last hand-off file handled
    int64_t DerniereApparition = 0; // ms of the clock when a ticket last showed the pair
    ProprietesTicketOMC Proprietes = ProprietesTicketOMC::Defaut(0, 0, 489, 330);

    QWidget *Entete, *Pied;
    QScrollArea* Corps;
    QLabel *Entete1G, *Entete1D, *Entete2G, *Entete2D;
    QLabel *Pied1G, *Pied1D, *Pied2G, *Pied2D;
    std::array<QLabel*, LignesTicketOMC> Gauche{}, Droite{};
    QTimer *TimerEfface, *TimerRetaille, *TimerWM;

    const TicketOMC& Ticket() const { return ticket_; }

    // QuelvoZr8WM_NEW_OMC (file number, code) and QuelvoZr8WM_MAG_OMC (file number, code).
    void ApplicationEvents1Message(uint32_t id, uint32_t wParam, uint32_t lParam);
    // Reads, shows and deletes a hand-off file: live "omc_<numero>.tmp", playback
    // "omc_mag_<code>_<numero>.tmp". Only the text window of that code; a file of another
    // length than 959 stays.
    void AfficheTicketOMC(bool lecture, int numero, int code);
    void EffaceTicketOMC();
    void AligneColonneDroite();
    // The first displayed pane showing this register; its label becomes the caption.
    bool TrouveVoieOMC();
    // Writes the window's place into the register's file (the defaults when it is not 879 bytes).
    void SauveProprietesOMC();
    void AppliqueProprietesOMC(const ProprietesTicketOMC& proprietes);
    // The properties dialog; after a validation the ticket is cleared and the pair re-reads its file.
    void OuvreProprietesOMC();

    void TimerAffichageTimer();
    void TimerInitTimer();
    void TimerSauveTimer();
    void TimerPositionTimer();
    void TimerEffaceTimer();
    void TimerRetailleTimer();

protected:
    void Redimensionne() override { AligneColonneDroite(); }
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    TDCaissesOMC* FenetreTexte(); // the pair's text window
    int64_t Maintenant() const;
    void Montre();
    void MontreAutomatique();
    void Visibilite();
    void RedoMasque();

    TicketOMC ticket_;
    std::optional<int32_t> cle_; // the text window's key colour once its properties apply
};

// The pane clearing of the playback controls and of the mode switch: every OMC window of the
// process is emptied.
void VideTicketsOMC();
