/*
 * Connects the search dialog's film buttons to the exports. The events and motion buttons preset
 * the shared Film() request from the current row and open the film dialog; the zone button writes
 * the ticked rows into one AVI while the user waits. All three reach the viewer through
 * ServicesRecherche(), so replacing a field there changes what the buttons do.
 */
#include "viewer/search/export_recherche.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <filesystem>

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "viewer/export/cameras_film.h"
#include "viewer/export/d_creation_avi.h"
#include "viewer/recordings/arret_lecture.h"
#include "viewer/search/d_recherche_magneto.h"
#include "viewer/search/onglets/onglet_detection.h"
#include "viewer/search/onglets/onglet_evenements.h"
#include "viewer/search/onglets/onglet_zone.h"
#include "viewer/base/langues_message.h"

namespace {

// Presets the request from the chosen line (when one is) and opens the film export dialog.
void ExporteLigne(TDRechercheMagneto& dialogue, QListWidget* resultats, const std::vector<std::string>& cameras)
{
    // With no current row the dialog still opens, on whatever request Film() already holds. A row
    // that cannot be parsed opens nothing.
    if (const QListWidgetItem* choisi = resultats->currentItem()) {
        const auto demande = DemandeDeLigne(zr8::depuisQString(choisi->text()).substr(0, 200), cameras);
        if (!demande)
            return;
        Film().Demande = *demande;
    }
    ServicesRecherche().OuvreCreationFilm(&dialogue);
}

std::optional<CameraFilm> CameraVisu(const std::vector<CameraFilm>& table, const std::string& nom)
{
    // A camera answers to its bare name or to "site:name", and the first match in the table wins.
    for (const CameraFilm& c : table)
        if (c.NomCamera == nom || (!c.NomSite.empty() && c.NomSite + ":" + c.NomCamera == nom))
            return c;
    return std::nullopt;
}

} // namespace

ServicesExportRecherche ServicesExportRecherche::Defaut()
{
    ServicesExportRecherche s;
    s.OuvreCreationFilm = [](QWidget* parent) {
        // Playback stops before the modal dialog starts, as exec does not return until the dialog
        // closes.
        ArreteLecture();
        TDCreationAvi creation(parent);
        creation.exec();
    };
    s.ChoixSauvegarde = [](const std::string& filtre) { return ServicesFilm::Defaut().ChoixSauvegarde(filtre, ""); };
    s.Contexte = [] {
        const ServicesFilm film = ServicesFilm::Defaut();
        const ContexteExport c = film.Contexte();
        ContexteZone z;
        z.Acces = c.Acces;
        // The lambda owns its copy of the camera table, because film ends with this function while
        // the lambda lives on in the returned context.
        z.Camera = [table = film.Cameras()](const std::string& nom) { return CameraVisu(table, nom); };
        return z;
    };
    return s;
}

ServicesExportRecherche& ServicesRecherche()
{
    // Built on the first call and handed out by reference, so a replaced field stays in force for
    // later clicks.
    static ServicesExportRecherche services = ServicesExportRecherche::Defaut();
    return services;
}

void QJBouton1Click(TDRechercheMagneto& dialogue)
{
    const OngletEvenements& g = *dialogue.PageGlobale;
    std::vector<std::string> cameras;
    for (int i = 0; i < g.ListeCameraG->count(); ++i)
        cameras.push_back(zr8::depuisQString(g.ListeCameraG->item(i)->text()));
    ExporteLigne(dialogue, g.ListeRes, cameras);
}

void QJBouton2Click(TDRechercheMagneto& dialogue)
{
    const OngletDetection& d = *dialogue.PageDetection;
    std::vector<std::string> cameras;
    for (int i = 0; i < d.ListeCameraD->count(); ++i)
        cameras.push_back(zr8::depuisQString(d.ListeCameraD->itemText(i)));
    ExporteLigne(dialogue, d.ListeResD, cameras);
}

void BoutonExportZoneClick(TDRechercheMagneto& dialogue)
{
    OngletZone& z = *dialogue.PageZone;
    const auto choisi = ServicesRecherche().ChoixSauvegarde("Film (*.avi)|*.avi");
    if (!choisi)
        return;
    // The final name, extension included, is settled first so that the overwrite question concerns
    // the file really written.
    const std::string chemin = NomFilmZone(*choisi);
    std::error_code e;
    // The error_code form does not throw; a path that cannot be examined counts as not existing.
    if (std::filesystem::exists(chemin, e)) {
        if (BoiteVisualisateur(zr8::ansi("Le fichier existe déjà.\nVoulez-vous l'écraser?"), zr8::BoiteOuiNon) != zr8::ReponseOui)
            return;
        // A failed removal is not reported here. The export removes and opens the path again, and
        // answers NonCree if it cannot open it.
        std::filesystem::remove(chemin, e);
    }
    z.LabelExportZone->setText(QString::fromUtf8("Exportation en cours,\nveuillez patienter ..."));
    z.LabelExportZone->show();
    // Paints the waiting message at once: the export runs on this thread, so no paint event is
    // handled until it ends.
    dialogue.repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<std::string> lignes;
    std::vector<bool> cochees;
    for (int i = 0; i < z.ListeResZone->count(); ++i) {
        // Both vectors follow the row order, so index i means the same row in each and in the
        // list.
        lignes.push_back(zr8::depuisQString(z.ListeResZone->item(i)->text()));
        cochees.push_back(z.ListeResZone->item(i)->checkState() == Qt::Checked);
    }
    const IssueZone issue = ExporteSelectionZone(lignes, cochees, chemin, ServicesRecherche().Contexte());
    // The export clears the entries of lines it left out, and those rows lose their tick here.
    // Ticks are only removed, never added.
    for (int i = 0; i < z.ListeResZone->count(); ++i)
        if (!cochees[static_cast<std::size_t>(i)])
            z.ListeResZone->item(i)->setCheckState(Qt::Unchecked);
    // Restored before the message box, so the user answers it with a normal cursor.
    QApplication::restoreOverrideCursor();
    z.LabelExportZone->hide();
    BoiteVisualisateur(MessageZone(issue));
}
