// The discovery dialog's bulk configuration of the maker's cameras and its address change.
#include <QComboBox>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>
#include <QUdpSocket>
#include <cstdio>

#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/folders.h"
#include "platform/message_service.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/pages/dialogs/d_param_ip_camera.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/d_recherche_cameras.h"
#include "zozivezo/window/decouverte/reglage_cameras.h"
#include "zozivezo/window/decouverte/trame_change_ip.h"
#include "zozivezo/window/logique/liens.h"

namespace {

constexpr int EnvoisTrame = 2;
constexpr int64_t PauseTrameMs = 50;

// Sends the frame twice from the dialog's local port; a failure skips the remaining sends.
void envoieTrame(const TrameIp& trame, const QString& adresse)
{
    const ParametresDecouverte& p = TDRechercheCameras::Parametres();
    QUdpSocket prise;
    // The sharing flags let the bind succeed beside another socket that also shares this local
    // port. If it still fails, nothing is sent and the caller is not told.
    if (!prise.bind(QHostAddress(QHostAddress::AnyIPv4), p.portLocalChangeIp,
                    QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return;
    for (int i = 0; i < EnvoisTrame; ++i) {
        if (prise.writeDatagram(reinterpret_cast<const char*>(trame.data()), qint64(trame.size()), QHostAddress(adresse),
                                p.portDistantChangeIp) != qint64(trame.size()))
            return;
        // The pause follows each send, the last one included, so a complete call holds the calling
        // thread for about 2 x 50 = 100 ms.
        zr8::clock().sleepMs(PauseTrameMs);
    }
}

} // namespace

std::filesystem::path TDRechercheCameras::JournalReglage()
{
    // A path set in Parametres() wins; an empty one means the default log in the program folder.
    const std::string& chemin = Parametres().journalReglage;
    return chemin.empty() ? zr8::programFolder() / "config_cameras.log" : std::filesystem::path(chemin);
}

void TDRechercheCameras::RegleCameras()
{
    const char* marque = MarqueBrenvik ? "Brenvik" : "Kelvaro";
    char question[128];
    std::snprintf(question, sizeof question, "Voulez-vous modifier le réglage des caméras %s ?", marque);
    if (!Demande(zr8::ansi(question)))
        return;
    int nombre = 0;
    // Also counts the cameras concerned. With none, the run ends here without a second question.
    const std::string confirmation = TexteConfirmationReglage(Lignes(), MarqueBrenvik != 0, &nombre);
    if (nombre == 0 || !Demande(confirmation))
        return;
    LabelInfo->clear();
    LabelInfo->show();
    BoutonAucunClick();
    // With the error code, a log that does not exist yet raises no exception. Removing it here
    // keeps an earlier run's entries out of the file shown at the end.
    std::error_code ec;
    std::filesystem::remove(JournalReglage(), ec);
    // The run's whole state is in these static counters, so they must be set before the timer
    // starts. The line count is frozen here: lines that join the list later are not visited.
    ProchaineLigneReglage = 0;
    NbLignesReglage = Liste->count();
    NbCamerasConfigurees = 0;
    Jauge->setRange(0, NbLignesReglage);
    Jauge->setValue(0);
    Jauge->show();
    TimerParametrage->start();
}

// Handles one list line per tick, so the window can react between cameras. With 3 lines, the first
// three ticks take indexes 0, 1 and 2, and the fourth finds 3 >= 3 and ends the run.
void TDRechercheCameras::TimerParametrageTimer()
{
    if (ProchaineLigneReglage >= NbLignesReglage) {
        FinReglage();
        return;
    }
    // The index moves on before the work starts, so a line that is skipped or fails is not tried
    // again.
    const int i = ProchaineLigneReglage++;
    Jauge->setValue(i);
    const std::vector<std::string> lignes = Lignes();
    if (std::size_t(i) >= lignes.size())
        return;
    // A line that gives no target is passed over; the next tick goes on with the following one.
    const auto cible = CibleDepuisLigne(lignes[std::size_t(i)], LstModeles());
    if (!cible)
        return;
    char info[160];
    // Each text field is cut at 20 characters, which keeps the whole message within the 160 bytes.
    std::snprintf(info, sizeof info, "Configuration de %.20s %.20s (%.20s:%d)                   ", cible->marque.c_str(),
                  cible->modele.c_str(), cible->ip.c_str(), int(cible->port));
    LabelInfo->setText(QString::fromStdString(zr8::cp1252ToUtf8(info)));
    // Painted at once, because ConfigureCamera runs in this same call, before the event loop could
    // refresh the label.
    LabelInfo->repaint();
    // The lists are read anew for each camera, so a selection changed during the run applies to
    // the cameras still to come.
    ChoixReglage choix{EditFPS->currentIndex(), EditResolution->currentIndex(), EditQualite->currentIndex(),
                       zr8::utf8ToCp1252(EditFPS->currentText().toStdString())};
    ContexteReglage contexte{JournalReglage(), NbProcesseurs, Parametres().delaiConnexionReglageMs,
                             ObjetDeVoie(Etat().IndexVoieApercu.load()) != nullptr};
    if (ConfigureCamera(*cible, choix, contexte)) {
        // The check mark shows which lines were configured; a failed camera gets none and is not
        // counted.
        Liste->item(i)->setCheckState(Qt::Checked);
        Liste->repaint();
        ++NbCamerasConfigurees;
    }
}

void TDRechercheCameras::FinReglage()
{
    // Stopped before the box below opens, since a running timer could tick again while the box
    // waits for its answer.
    TimerParametrage->stop();
    LabelInfo->clear();
    LabelInfo->hide();
    Jauge->hide();
    // When no camera was configured the run ends silently, with neither the box nor the log.
    if (NbCamerasConfigurees == 0)
        return;
    char texte[64];
    if (NbCamerasConfigurees == 1)
        std::snprintf(texte, sizeof texte, "%d caméra a été configuré", int(NbCamerasConfigurees));
    else
        std::snprintf(texte, sizeof texte, "%d caméras ont été configurées", int(NbCamerasConfigurees));
    Boite(zr8::ansi(texte), zr8::BoiteOk);
    LanceProgramme({"xdg-open", JournalReglage().string()});
}

void TDRechercheCameras::ChangeAdresseIPCamera()
{
    const std::string ligne = LigneChoisie();
    if (ligne.empty())
        return;
    const std::string ip = ColonneSansBlancs(ligne, ColonneIp);
    const int famille = FamilleMarque(ligne, MarqueBrenvik != 0);
    // Only families 0 and 1 can have their address changed from here; the user is sent to the web
    // page for the others.
    if (famille != 0 && famille != 1) {
        Boite(zr8::ansi("Ce modèle n'est pas géré : utilisez la page WEB"), zr8::BoiteOk);
        return;
    }
    // This is a reference to the program's shared block, not a copy: the address dialog works on
    // the same block, and the frame is built from it afterwards. It is reset first so that no
    // value from a previous camera remains.
    ParametresIpCameraBloc& p = Etat().ParametresIpCamera;
    p = ParametresIpCameraBloc{};
    p.Libelle = ColonneSansBlancs(ligne, ColonneModele);
    p.PortHttp = PortLigne(ligne);
    p.Mac = Colonne(ligne, ColonneMac);
    p.AdresseIp = ip;
    p.Masque = "255.255.255.0";
    // The mask and the gateway are only proposals, derived without asking the camera; the user can
    // correct them in the dialog.
    p.Passerelle = PasserelleProposee(ip);
    if (!DemandeParametresIpCamera(this))
        return;
    // Empty when an address text cannot be turned into numbers; nothing has been sent at that
    // point.
    const auto trame = TrameDepuisParametres(p);
    if (!trame) {
        Boite(zr8::ansi("Adresse, masque ou passerelle invalide : chacun doit être quatre nombres de 0 à 255 "
                        "séparés par des points."),
              zr8::BoiteOk | zr8::BoiteIconeErreur);
        return;
    }
    envoieTrame(*trame, EditBroadcast->text());
    // envoieTrame reports no result, so the search timer starts whether or not the frame went out.
    TimerRecherche->start();
}
