/*
 * Lists the .moz screens of the data folder and lets the operator pick one, or type a name when
 * saving. ChoisitEcranNomme strips the ending, asks before overwriting, and sets the caller's
 * `nom` only on success.
 */
#include "viewer/shell/choix_ecran_nomme.h"

#include <QInputDialog>
#include <algorithm>

#include "platform/message_service.h"
#include "platform/qt/texte_qt.h"
#include "viewer/shell/etat_visualisateur.h"
#include "viewer/shell/fichiers_ecran.h"
#include "viewer/shell/langues_message.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t LongueurNomFichier = 20;

bool Ecraser()
{
    zr8::DemandeMessage question;
    question.texte = "Le fichier existe d\xE9j\xE0.\nVoulez-vous \xE9" "craser ?";
    question.titre = TitreBoitesVisualisateur;
    question.style = zr8::BoiteOuiNon;
    return zr8::messageService().affiche(question) == zr8::ReponseOui;
}

} // namespace

std::vector<std::string> EcransNommes(const fs::path& donnees)
{
    std::vector<std::string> noms;
    std::error_code erreur;
    // The error_code forms keep a missing or unreadable folder from throwing: the loop ends and
    // the names read so far are returned.
    for (fs::directory_iterator it(donnees, erreur), fin; !erreur && it != fin; it.increment(erreur)) {
        const std::string fichier = it->path().filename().string();
        // The 20 characters include the ending, which leaves 16 for the name itself.
        if (it->path().extension() != ".moz" || fichier.size() > LongueurNomFichier)
            continue;
        noms.push_back(fichier.substr(0, fichier.rfind('.')));
    }
    std::sort(noms.begin(), noms.end());
    return noms;
}

bool ChoisitEcranNomme(QWidget* parent, bool sauvegarde, std::string& nom)
{
    const fs::path& donnees = Visu().Dossiers.DossierDonnees;
    QStringList liste;
    for (const std::string& ecran : EcransNommes(donnees))
        liste << zr8::versQString(ecran);
    bool accepte = false;
    const QString texte = QInputDialog::getItem(parent, QString::fromUtf8("Choix de l'écran"), QString(), liste, 0,
                                                sauvegarde, &accepte);
    if (!accepte || texte.isEmpty())
        return false;
    std::string choisi = zr8::depuisQString(texte);
    // "hall.moz" becomes "hall", so the ending is not doubled when the file path is built; a bare
    // ".moz" is left alone.
    if (choisi.size() > 4 && choisi.ends_with(".moz"))
        choisi.resize(choisi.size() - 4);
    if (sauvegarde) {
        const auto fichier = FichierEcranUtilisateur(donnees, choisi, ".moz");
        std::error_code erreur;
        if (fichier && fs::exists(*fichier, erreur) && !Ecraser())
            return false;
    }
    nom = choisi;
    return true;
}
