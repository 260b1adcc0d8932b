#pragma once
// What the keyword handlers work with: the state, the poster with this process's message ids,
// the sleeper of the handlers' short waits and the random numbers of the till relays.
#include <cstdint>
#include <random>
#include <string>

#include "dispatcher/diffuseur.h"
#include "dispatcher/etat_dispatch.h"
#include "platform/clock.h"
#include "libs/messages/messages_enregistres.h"

class ContexteDispatch {
public:
    ContexteDispatch(EtatDispatch& etat, Diffuseur& diffuseur, const IdsMessages& ids,
                     zr8::Clock& horloge, uint32_t graineAleatoire);

    EtatDispatch& etat;

    void Diffuse(MessageZr8 message, uint32_t wParam, uint32_t lParam);
    void Attend(int64_t ms);
    // A pseudo-random number 0 <= r < n; 0 when n is 0 or less.
    int32_t NombreAleatoire(int32_t n);
    // Notes a journal text about the datagram being routed.
    void NoteJournal(const std::string& texte);
    // Writes the notes of the datagram routed, if any, as one journal line with its control
    // characters made visible: a datagram adds at most one line, and never a forged one.
    void EcritNotesJournal();

private:
    Diffuseur& diffuseur_;
    const IdsMessages& ids_;
    zr8::Clock& horloge_;
    std::minstd_rand generateur_;
    std::string notesJournal_;
};
