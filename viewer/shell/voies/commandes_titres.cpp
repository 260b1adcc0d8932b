/*
 * Handles clicks on the title-bar icons of the panes: sound, recording, PTZ panel and photo, plus
 * a maintenance menu entry. The constructor tags each icon with its command and pane and filters
 * its events; eventFilter turns a click into a call to Clic, which picks the action. Recording and
 * PTZ requests check the user's rights on the camera first. Photos take one of two paths: the
 * playback photo window, or a file written by the saver given in Options or by SauvePhotoMinimale.
 */
#include "viewer/shell/voies/commandes_titres.h"

#include <QBuffer>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>
#include <fstream>
#include <vector>

#include "libs/codec/convertit_bmp_jpeg.h"
#include "platform/bus/bus.h"
#include "platform/bus/qt/bus_qt.h"
#include "viewer/live/commandes_enregistreur.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/liens_arbre.h"
#include "viewer/live/regles_souris.h"
#include "viewer/live/son/son_voies.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/titres_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/annexes/formes_annexes.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/shell/voies/source_photo.h"
#include "viewer/base/langues_message.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/annexes/maintenance_visu.h"
#include "libs/store/historique.h"

namespace {

constexpr const char* ProprieteCommande = "commandeTitre";
constexpr const char* ProprieteVoieTitres = "voieTitre";

bool DansMosaique(int voie)
{
    // Both limits are needed: the number of panes in the mosaic changes at run time, while the
    // last entry of TableVoies is left out whatever that number.
    return voie >= 0 && voie < std::min(NombreVoiesMosaique.load(), NombreVoies - 1);
}

} // namespace

CommandesTitres::CommandesTitres(TLecteurPrincipale& form, OptionsCommandesTitres options)
    : QObject(&form), Options(std::move(options)), form_(form)
{
    // Names count from 1 and panes from 0, so "Rec3" carries pane 2. Icons that do not exist are
    // skipped, and one created later gets no filter.
    for (const char* racine : {"Son", "NoSon", "Rec", "NoRec", "P", "Photo"})
        for (int n = 1; n <= 16; ++n)
            if (auto* icone = form_.ZoneVoies->findChild<QWidget*>(QString("%1%2").arg(racine).arg(n))) {
                icone->setProperty(ProprieteCommande, racine);
                icone->setProperty(ProprieteVoieTitres, n - 1);
                icone->installEventFilter(this);
            }
    auto* maintenance = form_.PopupMenu1->addAction("Maintenance");
    maintenance->setObjectName("Maintenance1");
    connect(maintenance, &QAction::triggered, this, [this] { Maintenance1Click(); });
    Liens().PhotoEnCours = [this] { return PhotoEnCours != 0; };
}

void CommandesTitres::Ecoute(zr8::bus::BusQt& bus)
{
    // OpenPtz connects a panel to the bus only when it creates it, so this must be called before
    // the first panel opens.
    bus_ = &bus;
}

bool CommandesTitres::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() != QEvent::MouseButtonRelease)
        return false;
    auto* icone = qobject_cast<QWidget*>(objet);
    auto* e = static_cast<QMouseEvent*>(evenement);
    // Qt sends the release to the widget that took the press, even when the pointer has left it;
    // dragging off the icon therefore cancels the click.
    if (!icone || e->button() != Qt::LeftButton || !icone->rect().contains(e->position().toPoint()))
        return false;
    Clic(icone->property(ProprieteCommande).toString(), icone->property(ProprieteVoieTitres).toInt());
    return true;
}

void CommandesTitres::Clic(const QString& racine, int voie)
{
    // The icon shows the present state and the click asks for the opposite: "NoSon" turns the
    // sound on, "Rec" stops the recording.
    if (racine == "Son" || racine == "NoSon")
        ActiveSonVoie(voie, racine == "NoSon", SurfaceTitresInstallee());
    else if (racine == "Rec" || racine == "NoRec")
        CommandeEnregistrementVoie(voie, racine == "NoRec");
    else if (racine == "P")
        OpenPtz(voie);
    else if (racine == "Photo")
        PrendPhotoVoie(voie);
}

void CommandesTitres::CommandeEnregistrementVoie(int voie, bool start)
{
    // The joystick calls this method directly, so the pane and the right are checked here and not
    // in Clic.
    if (!DansMosaique(voie) || !DroitCameraVoie(voie, OctetDroitEnregistrement))
        return;
    SousVerrouVoie(voie, [start](FicheVoie& v) { DemandeEnregistrement(v, start); });
    // The literal is split because the "b" of "but" would otherwise be read as part of the hex
    // escape.
    EcritHistorique("Commande d'enregistrement", 'V', UtilisateurCourant(), 1,
                    TableVoies[static_cast<std::size_t>(voie)].NomCamera, start ? "D\xE9" "but" : "Fin");
}

void CommandesTitres::OpenPtz(int voie)
{
    if (!DansMosaique(voie))
        return;
    Ptz().DefinitionPresetAutorisee = DroitCameraVoie(voie, OctetDroitPreset) ? 1 : 0;
    if (!DroitCameraVoie(voie, OctetDroitPtz))
        return;
    // Set before the panel is created or told, because PrendVoie reads its target from here.
    Ptz().VoiePtz = voie;
    // An open panel is kept and only changes camera: through a posted message when the window has
    // a bus, by a direct call otherwise.
    if (Live().PanneauPTZOuvert && panneau_) {
        if (zr8::bus::Bus* bus = form_.Bus())
            bus->post(Visu().Messages[MessageZr8::NEW_INDICE_PTZ], 0, 0);
        else
            panneau_->PrendVoie();
        return;
    }
    panneau_ = new TCmdPtz(&form_, &form_);
    panneau_->setAttribute(Qt::WA_DeleteOnClose);
    // The panel is the context object of the connection, so Qt drops the connection when the
    // closed panel is deleted.
    if (bus_)
        connect(bus_, &zr8::bus::BusQt::messageRecu, panneau_.data(),
                [p = panneau_.data()](quint32 id, quint32 w, quint32 l) { p->ApplicationEvents1Message(id, w, l); });
    panneau_->FormCreate();
    panneau_->show();
}

void CommandesTitres::PrendPhotoVoie(int voie)
{
    // Outside live mode the photo goes to the playback window, except when PhotoClavier is set:
    // that request is saved to a file in both modes.
    if (!Lecteur().ModeLive && !PhotoClavier) {
        PhotoMagneto(voie);
        return;
    }
    if (voie < 0 || voie >= NombreVoies - 1 || !DroitCameraVoie(voie, OctetDroitEnregistrement))
        return;
    // SauvePhotoMinimale is given only a file name and takes its picture from the selected pane,
    // so the pane is selected first.
    FixeVoieSelectionnee(voie);
    const FicheVoie& v = TableVoies[static_cast<std::size_t>(voie)];
    const auto nom = NomPhoto(Visu().Dossiers.DossierPhotos.string(), v.NomCamera, MomentCourant());
    // Raised just for the time of the save; other code can read it through Liens().PhotoEnCours.
    PhotoEnCours = 1;
    const bool sauvee =
        nom && (Options.SauvePhoto ? Options.SauvePhoto(*nom, PhotoClavier != 0) : SauvePhotoMinimale(*nom));
    PhotoEnCours = 0;
    if (sauvee)
        EcritHistorique("Enregistrement Photo Monitoring", 'V', UtilisateurCourant(), 1, v.NomCamera, "");
}

// The playback photo: the pane's picture at the camera's size, taken where the playback shows
// it (the same source as the playback photo file), in the photo window.
void CommandesTitres::PhotoMagneto(int voie)
{
    auto* photo = dynamic_cast<TPhotoMagneto*>(form_.Formes.Photo);
    if (!photo || !DansMosaique(voie))
        return;
    // Hidden first, so that a failure below does not leave the previous photo on screen.
    photo->hide();
    const auto source = SourcePhotoVoie(*form_.ZoneVoies, TableVoies[static_cast<std::size_t>(voie)], false);
    if (!source)
        return;
    QImage image;
    // An exception while reading the source leaves the image null, and the user then gets the same
    // message as for an empty picture.
    try {
        image = ImageSourcePhoto(*source);
    } catch (...) {
    }
    if (image.isNull()) {
        BoiteVisualisateur(TextePasDImage(TableVoies[static_cast<std::size_t>(voie)].NomCamera));
        return;
    }
    photo->AffichePhoto(image);
    photo->show();
}

// Until the playback photo saver is there: the pane's picture written under the name as it stands.
bool CommandesTitres::SauvePhotoMinimale(const std::string& nom) const
{
    const int voie = PositionMagneto().VoieSelectionnee;
    if (voie < 0 || voie >= NombreVoies - 1)
        return false;
    const auto source =
        SourcePhotoVoie(*form_.ZoneVoies, TableVoies[static_cast<std::size_t>(voie)], Lecteur().ModeLive != 0);
    const QImage montree = source ? ImageSourcePhoto(*source) : QImage();
    if (montree.isNull())
        return false;
    QByteArray bmp;
    QBuffer tampon(&bmp);
    tampon.open(QIODevice::WriteOnly);
    // The picture goes through a BMP in memory because the JPEG converter takes its input in that
    // form.
    if (!montree.convertToFormat(QImage::Format_RGB888).save(&tampon, "BMP"))
        return false;
    // The JPEG gets as much room as the BMP took, and capacite serves as both input length and
    // output limit. A reported size above it counts as a failure.
    std::vector<uint8_t> jpeg(static_cast<std::size_t>(bmp.size()));
    int32_t taille = 0;
    const auto capacite = static_cast<int32_t>(jpeg.size());
    if (ConvertitBMPEnJPEG(reinterpret_cast<const uint8_t*>(bmp.constData()), capacite, jpeg.data(), taille, capacite) != 0 ||
        taille > capacite)
        return false;
    std::ofstream fichier(nom, std::ios::binary);
    // The flush comes before the test so that a write error held back by buffering counts too; a
    // file that could not be opened also gives false.
    return static_cast<bool>(fichier.write(reinterpret_cast<const char*>(jpeg.data()), taille).flush());
}

void CommandesTitres::Maintenance1Click()
{
    // exec blocks until the dialog closes, so the dialog can live on the stack.
    TDMaintenanceVisu maintenance(&form_);
    maintenance.exec();
}
