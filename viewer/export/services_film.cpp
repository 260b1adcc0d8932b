// The film export dialog's services as the viewer gives them: its pickers, its state, its
// recorder and the programs it starts.
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>

#include "platform/cp1252.h"
#include "platform/document.h"
#include "platform/folders.h"
#include "platform/qt/suivi_programme.h"
#include "platform/qt/texte_qt.h"
#include "platform/recorder_path.h"
#include "viewer/export/cameras_film.h"
#include "viewer/export/d_creation_avi.h"
#include "viewer/export/film_avi.h"
#include "viewer/export/film_encodeur.h"
#include "viewer/panes/bdd/init_bdd.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/langues_message.h"
#include "viewer/base/programmes_lecteur.h"

namespace {

std::optional<std::string> SaisieQt(const std::string& titre, const std::string& invite, const std::string& defaut)
{
    bool ok = false;
    const QString texte = QInputDialog::getText(QApplication::activeWindow(), zr8::versQString(titre),
                                                zr8::versQString(invite), QLineEdit::Normal, zr8::versQString(defaut), &ok);
    return ok ? std::optional(zr8::depuisQString(texte)) : std::nullopt;
}

// The save dialog opens on the default name, or without one in the photos folder: the process's
// own folder is the private work folder, which is no place for a film.
std::optional<std::string> SauvegardeQt(const std::string& filtre, const std::string& defaut)
{
    const auto barre = filtre.find('|');
    const std::string depart = defaut.empty() ? Visu().Dossiers.DossierPhotos.string() + "/" : defaut;
    const QString choisi = QFileDialog::getSaveFileName(QApplication::activeWindow(), {}, zr8::versQString(depart),
                                                        zr8::versQString(filtre.substr(0, barre)));
    return choisi.isEmpty() ? std::nullopt : std::optional(zr8::depuisQString(choisi));
}

ContexteExport ContexteExportVisu()
{
    ContexteExport c;
    c.DossierDonnees = Visu().Dossiers.DossierDonnees;
    c.Acces.ModeLocal = Visu().Mots.EnregistreurLocal != 0;
    c.Acces.Protection = Lecteur().Enregistreur.CrypterEnregistrements() != 0;
    c.Acces.MotDePasse = MotDePasseLecture();
    c.Journal = JournalVisu(UtilisateurCourant());
    return c;
}

std::optional<std::filesystem::path> DossierExportVisu()
{
    const ParametresEnregistreur& r = Lecteur().Enregistreur;
    if (r.ForceRepertoireExport() == 0)
        return std::nullopt;
    return zr8::localPathOfRecorderPath(r.RepertoireExport()).value_or(std::filesystem::path());
}

std::vector<CameraFilm> CamerasVisu()
{
    ContexteBdd contexte = ContexteViewer();
    contexte.Live = false;
    return RemplitListeCamerasFilm(contexte, Lecteur().AdresseServeur, Visu().PortServeur);
}

// xdg-open's status when it found no program for the file.
constexpr int AucunOutil = 3;

void SignaleAucunLecteur()
{
    BoiteVisualisateur(zr8::ansi("Aucun lecteur de film n'a été trouvé"));
}

// The player runs on its own; once it ends it is collected, and a failure is told.
void SuitLecteur(std::unique_ptr<zr8::ChildProgram> lecteur)
{
    if (!lecteur) {
        SignaleAucunLecteur();
        return;
    }
    zr8::watchProgram(std::move(lecteur), [](std::optional<int> statut) {
        if (statut == AucunOutil)
            SignaleAucunLecteur();
        else if (statut && *statut != 0)
            BoiteVisualisateur(zr8::ansi("Le film n'a pas pu être ouvert (") + std::to_string(*statut) + ")");
    });
}

} // namespace

ServicesFilm ServicesFilm::Defaut()
{
    ServicesFilm s;
    s.SaisieNom = SaisieQt;
    s.ChoixSauvegarde = SauvegardeQt;
    s.Contexte = ContexteExportVisu;
    s.ExportLecteur = ExportFilmLecteur;
    s.ExportAvi = ExportFilmAvi;
    s.ExportEncodeur = ExportFilmEncodeur;
    s.LanceLecteur = [](const std::string& film) {
        SuitLecteur(LanceProgrammeVisu(Visu().Dossiers.DossierBase, "LecteurZR8.exe", {film}));
    };
    s.OuvreDocument = [](const std::string& film) {
        const auto travail = zr8::workFolder();
        SuitLecteur(zr8::openDocument(film, std::nullopt, travail ? *travail : std::filesystem::path()));
    };
    s.DossierExportImpose = DossierExportVisu;
    s.Cameras = CamerasVisu;
    return s;
}
