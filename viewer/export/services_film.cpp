// The film export dialog's services as the viewer gives them: its pickers, its state, its
// recorder and the programs it starts.
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>

#include "platform/document.h"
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
#include "viewer/base/programmes_lecteur.h"

namespace {

std::optional<std::string> SaisieQt(const std::string& titre, const std::string& invite, const std::string& defaut)
{
    bool ok = false;
    const QString texte = QInputDialog::getText(QApplication::activeWindow(), zr8::versQString(titre),
                                                zr8::versQString(invite), QLineEdit::Normal, zr8::versQString(defaut), &ok);
    return ok ? std::optional(zr8::depuisQString(texte)) : std::nullopt;
}

std::optional<std::string> SauvegardeQt(const std::string& filtre, const std::string& defaut)
{
    const auto barre = filtre.find('|');
    const QString choisi = QFileDialog::getSaveFileName(QApplication::activeWindow(), {}, zr8::versQString(defaut),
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
        LanceProgrammeLibre(Visu().Dossiers.DossierBase, "LecteurZR8.exe", {film});
    };
    s.OuvreDocument = [](const std::string& film) {
        if (auto programme = zr8::openDocument(film))
            Lecteur().ProgrammesLances.push_back(std::move(programme));
    };
    s.DossierExportImpose = DossierExportVisu;
    s.Cameras = CamerasVisu;
    return s;
}
