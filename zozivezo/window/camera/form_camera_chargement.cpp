// The camera page's load (AfficheDonnees): the record into the controls, the model and
// compression lists, the channel, the thumbnail and its backup, the preset names.
#include <QPixmap>
#include <QSignalBlocker>
#include <exception>

#include "platform/fichier_octets.h"
#include "platform/message_service.h"
#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/verrous.h"
#include "libs/store/voies_enregistreur.h"
#include "zozivezo/window/camera/form_camera.h"
#include "zozivezo/window/camera/voies_camera.h"

namespace fs = std::filesystem;

namespace {

// Same size as the one InitialiseControlesCamera fixes for ImageVignette, so the white blank fills
// the label exactly.
constexpr int LargeurVignetteChargement = 120, HauteurVignetteChargement = 90;

} // namespace

// Callers must test for the empty path before using it, as chargeImages does before it removes the
// old copy or keeps the reference.
fs::path TFormCamera::fichierDonnees(const std::string& libelle, std::string_view extension)
{
    const auto nom = zr8::fileNameFromLabel(libelle, extension);
    return nom ? zr8::entryOnDisk(Etat().Dossiers.RepDonnees, *nom) : fs::path();
}

// Switches off motion detection, object detection, traffic analysis and tracking on the live
// object of the preview's channel, before the record is loaded.
void TFormCamera::SuspendAnalyseApercu()
{
    // Remembers whether the section was really entered, since it may be left only in that case.
    const bool tenu = reglages::EntreSectionCritique() == 0;
    // The preview's channel may have no acquisition object; there is then nothing to switch off.
    if (TH_RecupVideo* objet = ObjetDeVoie(Etat().IndexVoieApercu.load())) {
        objet->DetectionMouvement = 0;
        objet->DetectionObjets = 0;
        objet->AnalyseCirculation = 0;
        objet->ZozivezoAnalyse.TrackingActif = 0;
    }
    if (tenu)
        reglages::QuitteSectionCritique();
}

// IndexEnregistreur is -1 until a recorder has been looked up, so the bounds are tested first and
// no recorder means not available.
bool TFormCamera::EncodageVoleeDisponible() const
{
    if (IndexEnregistreur < 0 || IndexEnregistreur >= Tables().NbEnregistreurs)
        return false;
    return Tables().ParametresEnregistreurs[std::size_t(IndexEnregistreur)].EncodageVoleeDisponible() != 0;
}

// Clears the state left by the previous camera, loads the record with the input panel disabled,
// and enables the panel again whether or not the load succeeded. An exception becomes an error box
// and a false result.
bool TFormCamera::AfficheDonnees()
{
    RafraichissementArbre = false;
    LibelleModifie = false;
    DonneesModifiees = false;
    DemandeVignette = 0;
    PanelFenetreSaisie->setEnabled(false);
    LabelStatVitesse->clear();
    bool resultat = true;
    try {
        SuspendAnalyseApercu();
        IndexDonnees = ChercheCamera(IdDonnees);
        if (ParametresCamera* camera = cameraCourante())
            chargeEnregistrement(*camera);
    } catch (const std::exception&) {
        BoiteErreur(25, "Impossible d'afficher les informations");
        resultat = false;
    }
    PanelFenetreSaisie->setEnabled(true);
    // Handlers have already compared the page while it was half filled; this last call judges it
    // complete.
    VerifieModifications();
    return resultat;
}

// Loads the bindings twice around the model and compression handlers, then applies visibility, and
// only then the parts that have no binding: channel, images and preset names.
void TFormCamera::chargeEnregistrement(ParametresCamera& camera)
{
    // SpinFpsH264 starts at 1 and could not show a stored 0, so the record is corrected before the
    // bindings read it.
    if (camera.CadenceH264() < 1)
        camera.FixeCadenceH264(ParametresCamera::CadenceH264Defaut); // the table keeps it; the page is not marked
    ParametresTourelle = {camera.AdresseTourelle(), camera.PortTourelle(), camera.LoginTourelle(),
                          camera.MotDePasseTourelle(), 0};
    Liaisons.charge(camera.octets(), camera.Taille);
    LabelVoieNom->setText(zr8::versQString(camera.Libelle()));
    LstModeles->setCurrentIndex(IndexModeleListe(camera.IndexModele()));
    // setCurrentIndex does not send activated, so the handler is called by hand, and before the
    // compression is looked up in its list.
    LstModelesChange();
    cbCompression->setCurrentIndex(IndexCompressionListe(camera.Compression()));
    cbCompressionChange();
    // The model and compression rules reset some boxes; the stored values come back, and a box
    // those rules hid stays clear.
    Liaisons.charge(camera.octets(), camera.Taille);
    appliqueVisibilites();
    chargeVoie();
    chargeImages(camera.Libelle());
    chargePresets(camera);
}

void TFormCamera::appliqueVisibilites()
{
    // Called directly because toggled stays silent when a loaded value equals the one already in
    // the box.
    cbTourelleClick();
    cbAudioClick();
    cbDoubleFluxClick();
    // isHidden tells whether the control itself was hidden; isVisible would also be false whenever
    // the page is not on screen.
    if (ComboBoxEntree->isHidden())
        ComboBoxEntree->setCurrentIndex(0);
    // The index is tested first because a list without a choice has index -1. Rotation is offered
    // for compression code 1 only.
    const bool mjpeg = cbCompression->currentIndex() >= 0 && CompressionChoisie() == 1;
    cbRotation90->setEnabled(mjpeg);
    if (!mjpeg)
        cbRotation90->setChecked(false);
    for (QCheckBox* c : {cbEncodageVolee, cbFluxReduit, cbFluxReduitStocke, cbAudioLocal})
        if (c->isHidden())
            c->setChecked(false);
}

// Finds the recorder and channel that hold the camera, falling back to recorder 1 when the
// identifier is below 1.
void TFormCamera::chargeVoie()
{
    TrouveVoieCamera(IdDonnees, &IdEnregistreur, &VoieEnregistreur);
    if (IdEnregistreur < 1)
        IdEnregistreur = 1;
    IndexEnregistreur = ChercheEnregistreur(IdEnregistreur);
    EditLibelleVoie->setText(zr8::versQString(TexteVoieCamera()));
    // Copied after the fallback, so an identifier of 0 is remembered as 1 and the page does not
    // differ from its own starting point.
    IdEnregistreurCharge = IdEnregistreur;
    VoieCharge = VoieEnregistreur;
}

void TFormCamera::AppliqueLangue() { EditLibelleVoie->setText(zr8::versQString(TexteVoieCamera())); }

// Also shows or hides the channel warning, so each call brings both the text and the icon up to
// date.
std::string TFormCamera::TexteVoieCamera()
{
    const auto texte = TexteVoie(IdEnregistreur, VoieEnregistreur);
    ImageWarningVoie->setVisible(!texte);
    return texte ? *texte : Message(51, "Aucune voie");
}

bool TFormCamera::ChargeVignette()
{
    // The white blank is placed first, so a missing or unreadable file leaves it in view instead
    // of the previous camera's thumbnail.
    QPixmap vierge(LargeurVignetteChargement, HauteurVignetteChargement);
    vierge.fill(Qt::white);
    ImageVignette->setPixmap(vierge);
    std::error_code ec;
    if (CheminVignette.empty() || !fs::is_regular_file(CheminVignette, ec))
        return false;
    QPixmap image;
    if (!image.load(QString::fromStdString(CheminVignette.string())))
        return false;
    ImageVignette->setPixmap(image);
    return true;
}

// The thumbnail path is settled first, since the loading, the kept bytes and the removal of the
// old copy all depend on it.
void TFormCamera::chargeImages(const std::string& libelle)
{
    // A label that another camera had at the last send names that camera's thumbnail until the
    // next one: this page neither shows it nor keeps a copy of it.
    CheminVignette = cheminVignettePropre(libelle);
    cheminVignetteCharge_ = CheminVignette;
    captureHorsChargement_.clear();
    VignetteModifiee = 0;
    VignetteAbsente = ChargeVignette() ? 0 : 1;
    vignetteChargee_ = CheminVignette.empty() ? std::nullopt : zr8::readFileBytes(CheminVignette);
    std::error_code ec;
    // The copy earlier versions left beside the thumbnail.
    if (const fs::path ancienneCopie = fichierDonnees(libelle, ".bak"); !CheminVignette.empty() && !ancienneCopie.empty())
        fs::remove(ancienneCopie, ec);
    const fs::path reference = fichierDonnees(libelle, ".ref");
    cheminReference_ = !libelle.empty() && !reference.empty() && fs::exists(reference, ec) ? reference : fs::path();
}

void TFormCamera::chargePresets(const ParametresCamera& camera)
{
    // Without this, setText would send itemChanged for the cells and run the comparison on a
    // half-filled table. The items exist already: InitialiseControlesCamera creates one per cell.
    const QSignalBlocker bloque(GridNomsPresets);
    for (std::size_t i = 0; i < ParametresCamera::NbPresets; ++i) {
        GridNomsPresets->item(int(i), 0)->setText(QString::number(i + 1));
        GridNomsPresets->item(int(i), 1)->setText(zr8::versQString(camera.NomPreset(i)));
    }
}
