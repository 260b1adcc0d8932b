#pragma once
// The cash-register ticket window TDCaisses: windows 1 to 16 show the tickets of register n,
// live (Panel1, Memo1, Memo2, Corps1 with Ligne1..38) from the dispatcher's hand-off files and
// in playback (Panel2, Memo4, Memo5, Corps2 with Label1..38) from the playback threads'; windows
// 17 to 32 are their backgrounds.
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <array>
#include <cstdint>

#include "platform/clock.h"
#include "viewer/shell/donnees/fenetre_paire.h"
#include "viewer/shell/donnees/ticket_caisse.h"

class TDCaisses : public FenetrePaire {
public:
    explicit TDCaisses(int numero, QWidget* parent = nullptr);

    // Kind-0 layout for every ticket of the run (a register of kind 0 exists), else kind 2.
    bool Leo = true;
    // The steady clock of the playback guard (the process clock when none).
    zr8::Clock* Horloge = nullptr;

    int32_t DernierNumeroLive = 0;
    int64_t DernierTraitement = 0; // ms of the last playback ticket handled

    QWidget* Fond;
    QLabel *Panel1, *Panel2;
    QPlainTextEdit *Memo1, *Memo2, *Memo4, *Memo5;
    QScrollArea *Corps1, *Corps2;
    std::array<QLabel*, NombreLignesTicket> Ligne{}, Label{};

    const TicketCaisse& Ticket() const { return ticket_; }

    // The registered messages: a live ticket, a playback ticket for this window, the hide order.
    void ApplicationEvents1Message(uint32_t id, uint32_t wParam, uint32_t lParam);
    // Reads, shows and deletes the hand-off file: live "caisse<n>_<numero>.tmp", playback
    // "caisse_mag<n>.tmp". Text windows only.
    void AfficheTicketCaisse(bool lecture, int numero);
    // Empties and hides the 38 lines of the set.
    void EffaceTicketCaisse(bool lecture);
    // Shows the live set and hides the playback set, or the reverse.
    void MontreJeu(bool live);
    void DimensionneMemos();

protected:
    void AppliqueCouleurCle() override;
    void Redimensionne() override { DimensionneMemos(); }

private:
    void Affiche(bool lecture);

    TicketCaisse ticket_;
};

// Saves the place of a ticket window (text windows with a sensible place only).
void SauvePositionCaisse(TDCaisses& fenetre);
// At the main window's close: saves the place of the ticket windows of every register code 1 to
// 16 that a pane 0 to 15 links.
void SauvePositionsCaissesLiees(std::vector<std::unique_ptr<TDCaisses>>& fenetres);
// The live look of every ticket window, or the playback look (each cleared for playback).
void AspectCaisses(std::vector<std::unique_ptr<TDCaisses>>& fenetres, bool live);
// The playback controls' reach to every ticket window of the process: Play empties their
// playback set; Next asks for tickets while one of them is shown.
void VideTicketsLecture();
bool TicketsCaisseVisibles();
