#pragma once
// Every message box and question goes through this service, so that tests script the answers.
#include <string>
#include <vector>

namespace zr8 {

// Answers, with the values of the Windows message-box results.
enum ReponseBoite : int {
    ReponseAucune = 0,
    ReponseOk = 1,
    ReponseAnnuler = 2,
    ReponseAbandon = 3,
    ReponseReessayer = 4,
    ReponseIgnorer = 5,
    ReponseOui = 6,
    ReponseNon = 7,
};

// Box styles, with the values of the Windows message-box style bits.
enum StyleBoite : int {
    BoiteOk = 0x00,
    BoiteOkAnnuler = 0x01,
    BoiteOuiNonAnnuler = 0x03,
    BoiteOuiNon = 0x04,
    BoiteIconeErreur = 0x10,
    BoiteIconeQuestion = 0x20,
    BoiteIconeAttention = 0x30,
    BoiteIconeInformation = 0x40,
};

struct DemandeMessage {
    std::string texte;                // Windows-1252 bytes
    std::string titre;                // Windows-1252 bytes
    int style = BoiteOk;              // buttons and icon, Windows style bits
    int numeroMessage = -1;           // message number in the language table, -1 when none
    std::vector<std::string> legendes; // captions of the buttons, when the caller names them
    bool sansProprietaire = false;    // a system box without owner window
    // In front of every window, other programs' included (a box that another program's order
    // opens while that program has the focus).
    bool auPremierPlan = false;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual int affiche(const DemandeMessage& demande) = 0;
};

// The process's service. Until a program installs its own, a box is written to the
// standard error stream and answered as a box closed without a choice (reponseAnnulee).
MessageService& messageService();
void setMessageService(MessageService* service);

// The answer of a box closed without a choice: its "Annuler" when it has one, else its last
// button ("OK", "Non", "Ignorer").
int reponseAnnulee(int style);

// A stop request (the end of the session, a stop message) closes the boxes: from then on the
// boxes open are closed as cancelled and every new one is answered at once as cancelled, and
// the sequences that waited on a box end there (boitesArretees). For the rest of the process; a
// test ends it with arreteBoites(false).
void arreteBoites(bool arret = true);
bool boitesArretees();

// True when the run asks for its boxes on the console (ZR8_MESSAGES=console: whole-program
// tests and headless runs); a program then keeps the console service instead of its dialogs.
bool messagesOnConsole();

} // namespace zr8
