#pragma once
// What the keyword handlers work with: the state, the poster with this process's message ids,
// the sleeper of the handlers' short waits and the random numbers of the till relays.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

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
    // Notes that the handler of the keyword (its ";" included) leaves the datagram for its form,
    // and why, unless the keyword stood only inside a longer one (see SignaleForme).
    void NoteForme(std::string_view motCle, std::string_view raison);
    // Notes that the datagram as a whole is left for its form, and why.
    void NoteDatagrammeIgnore(const std::string& raison);
    // Whether the handler about to run reports the form it leaves: false for a keyword found only
    // inside a longer one ("NETIO;" of "ALCAMNETIO;"), whose fields are not its own.
    void SignaleForme(bool signale) { formeSignalee_ = signale; }
    // Writes the notes of the datagram routed, if any, as one journal line with its control
    // characters made visible: a datagram adds at most one line, and never a forged one. A line
    // that says a form was left quotes the datagram.
    void EcritNotesJournal(std::string_view datagramme);

private:
    Diffuseur& diffuseur_;
    const IdsMessages& ids_;
    zr8::Clock& horloge_;
    std::minstd_rand generateur_;
    std::string notesJournal_;
    bool formeSignalee_ = true;
    bool formeNotee_ = false;
};

// The characters of a datagram that a journal line quotes.
inline constexpr std::size_t LargeurDatagrammeCite = 60;

// The text between quotes as a journal line shows it: its first `largeur` characters, and when
// it was longer a mark and its whole length ("<debut>..." (300 caracteres)).
std::string TexteCite(std::string_view texte, std::size_t largeur);
