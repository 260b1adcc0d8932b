/*
 * Builds the names and journal lines of the parameter files and hands them out by enum value. The
 * function textes derives the regular ones from a name, two small helpers return an altered copy,
 * and tousLesTextes patches the irregular entries before laying everything out in enum order for
 * TextesDe.
 */
#include "libs/store/tables/textes_fichiers.h"

#include <array>

#include "platform/cp1252.h"

namespace {

// Files whose texts all follow the names: "erreur : <loader>" and "erreur : <saver>".
TextesFichier textes(const char* fichier, const char* nom, bool exception, bool detailsNommes)
{
    TextesFichier t;
    t.fichier = fichier;
    t.chargeur = std::string("ChargeParametres") + nom;
    t.sauveur = std::string("SauveParametres") + nom;
    t.resumeChargement = "erreur : " + t.chargeur;
    // Without the flag exceptionChargement stays empty unless avecException fills it afterwards.
    if (exception)
        t.exceptionChargement = t.resumeChargement;
    t.detailsNommes = detailsNommes;
    t.resumeSauvegarde = "erreur : " + t.sauveur;
    return t;
}

TextesFichier avecException(TextesFichier t, const char* texteUtf8)
{
    // These texts have accented letters, given in UTF-8 and converted here to code page 1252.
    t.exceptionChargement = zr8::ansi(texteUtf8);
    return t;
}

TextesFichier conserveAuDela(TextesFichier t)
{
    t.conserveAuDelaCapacite = true;
    return t;
}

std::array<TextesFichier, 16> tousLesTextes()
{
    TextesFichier destinataires = textes("destinataires_v1.dat", "Destinataires", true, true);
    destinataires.resumeSauvegarde.clear();
    // The loader's name is singular, ChargeParametresMonitoring, and the saver's plural, so both
    // saver texts are set again by hand.
    TextesFichier monitorings = textes("monitorings_v1.dat", "Monitoring", false, false);
    monitorings.sauveur = "SauveParametresMonitorings";
    monitorings.resumeSauvegarde = "erreur : SauveParametresMonitorings";
    TextesFichier acces = avecException(textes("acces_v1.dat", "Acces", false, false), "erreur : chargement paramètres Accès");
    acces.resumeSauvegarde.clear();
    TextesFichier telecommandes = textes("telecommandes_v1.dat", "Telecommandes", false, false);
    // exceptionChargement is empty as well, since the flag was false.
    telecommandes.resumeChargement.clear();
    telecommandes.resumeSauvegarde.clear();
    // The position is the key: an entry must stand where its FichierParametres value does, from
    // Enregistreurs at 0 to Telecommandes at 15. Swapping two lines would make one table save over
    // another's file.
    return {
        textes("enregistreurs_v1.dat", "Enregistreurs", true, true),
        textes("cameras_v1.dat", "Cameras", false, true),
        textes("plans_v1.dat", "Plans", true, true),
        textes("transmetteurs_v1.dat", "Transmetteurs", true, true),
        textes("alarmes_v1.dat", "Alarmes", true, true),
        avecException(textes("utilisateurs_v1.dat", "Utilisateurs", false, true),
                      "erreur : chargement paramètres utilisateurs"),
        textes("feries_v1.dat", "Feries", false, true),
        destinataires,
        avecException(textes("peripheriques_v2.dat", "Peripheriques", false, false),
                      "erreur : chargement paramètres Péripheriques"),
        monitorings,
        avecException(textes("caisses_v1.dat", "Caisses", false, false), "erreur : chargement paramètres Caisses"),
        conserveAuDela(avecException(textes("plaques_v1.dat", "Plaques", false, false),
                                     "erreur : chargement paramètres Plaques")),
        acces,
        textes("mesures_v1.dat", "Mesures", false, false),
        avecException(textes("recofaces_v1.dat", "RecoFaces", false, false), "erreur : chargement paramètres RecoFaces"),
        telecommandes,
    };
}

} // namespace

const TextesFichier& TextesDe(FichierParametres f)
{
    // Built at the first call, with thread-safe initialisation, and kept until the program ends,
    // so callers may hold the reference. The index is not checked.
    static const std::array<TextesFichier, 16> tous = tousLesTextes();
    return tous[static_cast<std::size_t>(f)];
}
