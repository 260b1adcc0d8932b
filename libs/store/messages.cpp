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
    try {
        if (boite) {
            zr8::Boite(message, titre, typeBoite);
        } else {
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
    EcritTrace(message + "(" + titre + ")");
}

void AfficheErreurSysteme(int32_t numeroErreur, const std::string& message, const std::string& titre,
                          int typeBoite, bool boite)
{
    std::string texte = message;
    if (numeroErreur != 0)
        texte += " " + TexteErreurSysteme(numeroErreur);
    AfficheMessage(texte, titre, typeBoite, boite);
}
