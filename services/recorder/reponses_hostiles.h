#pragma once
// The hostile recorder: a mode of the stand-in whose answers are garbage of one chosen kind, to
// check that the viewer survives a broken recorder. Each kind spoils the answers it names; the
// other requests are served as usual.
#include <atomic>
#include <optional>
#include <string_view>

#include "services/recorder/journal_enregistreur.h"
#include "services/recorder/requete_enregistreur.h"

enum class Hostilite {
    Aucune,
    Aleatoire, // "random": random bytes to every stream, without end
    Coupure,   // "cut": a stream that stops in the middle of its first picture, the connection open
    Geante,    // "huge": a stream whose first picture is 100 MB long
    Goutte,    // "trickle": every answer trickled one byte a second
    Fermeture, // "close": every connection closed at once
    SansFin,   // "endless": a one-shot transfer reply that never ends
    ControleGeant, // "huge-control": a 10 MB reply to every playback query
    Longueurs, // "lengths": every one-shot transfer gets a minute file whose header's picture count
               // and duration point far past its short body, then the end marker
};

// The kind named on the command line; nullopt for an unknown name.
std::optional<Hostilite> LitHostilite(std::string_view nom);
std::string_view NomHostilite(Hostilite h);

// True when the kind spoils the answer to this request.
bool RepondHostile(Hostilite h, GenreRequete genre);
// Answers on fd as the kind does, until the client goes away or `arret` is set. The kinds whose
// answer has an end (cut, huge, huge-control, lengths) then keep the connection open and silent.
void ServeHostile(int fd, Hostilite h, const std::atomic<bool>& arret, JournalEnregistreur& journal);
