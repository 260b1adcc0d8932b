/*
 * Sends a message either to a box or to the memo and the journal, then adds a trace line. The
 * system-error forms first extend the text through avecErreurSysteme and hand it to the matching
 * plain form, so routing is decided in one place.
 */
#include "libs/store/messages.h"

#include "libs/store/etat_programme.h"
#include "libs/store/journal_programme.h"
#include "libs/store/textes.h"
#include "platform/boite_message.h"

bool DemandeConfirmation(const std::string& message, const std::string& titre)
{
    return zr8::Boite(message, titre, zr8::BoiteOuiNon) == zr8::ReponseOui;
}

void AfficheMessage(const std::string& message, const std::string& titre, int typeBoite, bool boite)
{
    // An exception from the box, the memo or the journal ends in an ownerless box asked of the
    // message service, even when boite is false.
    try {
        if (boite) {
            zr8::Boite(message, titre, typeBoite);
        } else {
            // The memo target is optional; without one the text still reaches the journal.
            if (Etat().MemoMessagesCible)
                Etat().MemoMessagesCible(message);
            EcritJournal(message);
        }
    } catch (...) {
        zr8::DemandeMessage d;
        d.texte = message;
        d.titre = titre;
        d.style = typeBoite;
        d.sansProprietaire = true;
        zr8::messageService().affiche(d);
    }
    // Outside the try block, so the fallback path is traced too: "disque" and "Erreur" give
    // "disque(Erreur)".
    EcritTrace(message + "(" + titre + ")");
}

namespace {

std::string avecErreurSysteme(int32_t numeroErreur, const std::string& message)
{
    // Error number 0 means no system error and leaves the text unchanged.
    return numeroErreur != 0 ? message + " " + TexteErreurSysteme(numeroErreur) : message;
}

} // namespace

void AfficheErreurSysteme(int32_t numeroErreur, const std::string& message, const std::string& titre,
                          int typeBoite, bool boite)
{
    AfficheMessage(avecErreurSysteme(numeroErreur, message), titre, typeBoite, boite);
}

void JournaliseMessage(const std::string& message, const std::string& titre)
{
    EcritJournal(message);
    EcritTrace(message + "(" + titre + ")");
}

void JournaliseErreurSysteme(int32_t numeroErreur, const std::string& message, const std::string& titre)
{
    JournaliseMessage(avecErreurSysteme(numeroErreur, message), titre);
}
