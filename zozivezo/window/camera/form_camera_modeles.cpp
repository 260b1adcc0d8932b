// The camera page's model and compression lists. Items carry the model's line number and file
// name, or the compression code: the lists are sorted or filtered, so an item's position is
// never what the record stores.
#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "platform/qt/texte_qt.h"
#include "libs/store/capacites_modele.h"
#include "libs/store/messages.h"
#include "zozivezo/window/camera/form_camera.h"
#include "zozivezo/window/camera/modeles_camera.h"

namespace {

// Qt::UserRole is the role that addItem fills with its data argument and that findData and
// itemData use by default, so the number needs no setItemData call; the file name needs a role of
// its own.
constexpr int RoleNumero = Qt::UserRole;
constexpr int RoleFichier = Qt::UserRole + 1;

} // namespace

// The list is emptied before the models are read, so a failed read returns false with no model to
// choose.
bool TFormCamera::ChargeListeModeles()
{
    LstModeles->clear();
    auto modeles = LitListeModeles();
    if (!modeles)
        return false;
    TrieModeles(*modeles);
    for (const ModeleListe& m : *modeles) {
        LstModeles->addItem(zr8::versQString(m.libelle), m.numero);
        LstModeles->setItemData(LstModeles->count() - 1, zr8::versQString(m.fichier), RoleFichier);
    }
    // A combo box selects its first item when it is filled from empty; this undoes that, so no
    // model seems chosen until one is set.
    LstModeles->setCurrentIndex(-1);
    return true;
}

// Gives -1 when no item carries the number; passed to setCurrentIndex, that clears the selection.
int TFormCamera::IndexModeleListe(int32_t numero) const { return LstModeles->findData(numero, RoleNumero); }

// No selection reads as 0, the value that is then compared with the record and saved.
int32_t TFormCamera::ModeleChoisi() const
{
    const int index = LstModeles->currentIndex();
    return index < 0 ? 0 : LstModeles->itemData(index, RoleNumero).toInt();
}

std::string TFormCamera::FichierModeleListe(int index) const
{
    if (index < 0 || index >= LstModeles->count())
        return {};
    return zr8::depuisQString(LstModeles->itemData(index, RoleFichier).toString());
}

std::string TFormCamera::FichierModeleChoisi() const { return FichierModeleListe(LstModeles->currentIndex()); }

// Depends on Capacites(), so the model must be loaded first. The result is false when the model
// offers no compression.
bool TFormCamera::RemplitListeCompressions()
{
    cbCompression->clear();
    for (const CompressionListe& c : CompressionsOffertes(Capacites()))
        cbCompression->addItem(QString::fromLatin1(c.nom), c.code);
    cbCompression->setCurrentIndex(-1);
    return cbCompression->count() > 0;
}

int TFormCamera::IndexCompressionListe(int32_t code) const { return cbCompression->findData(code); }

// A result of 0 may also mean that nothing is selected; callers that must tell the two apart test
// currentIndex themselves.
int32_t TFormCamera::CompressionChoisie() const
{
    const int index = cbCompression->currentIndex();
    return index < 0 ? 0 : cbCompression->itemData(index).toInt();
}

// Loading the model comes first, since each later step reads Capacites(). A failed load shows a
// message and the steps still run, on whatever Capacites() then holds.
void TFormCamera::AppliqueModeleCamera()
{
    if (!LitModeleCamera(FichierModeleChoisi())) {
        Boite(-1, zr8::ansi("Problème de driver"), -1, "Erreur", zr8::BoiteOk);
    }
    AppliqueCapacitesModele();
    RemplitListeCompressions();
    // A single compression leaves nothing to choose: it is selected below but the list is greyed.
    // Two or more enable it.
    cbCompression->setEnabled(cbCompression->count() >= 2);
    if (cbCompression->count() == 0)
        AfficheMessage(zr8::ansi("problème de pilote: compression indéterminée"), "erreur", 0, false);
    // This replaces any earlier selection, so a caller wanting another compression must set it
    // after this method.
    cbCompression->setCurrentIndex(IndexCompressionListe(CompressionParDefaut(Capacites())));
    appliqueDoubleFluxModele();
    VerifieModifications();
}

// An option the model lacks is disabled and also cleared, so that a tick left from the previous
// model is not saved. An option it has is merely enabled, its tick kept, PTZ excepted.
void TFormCamera::AppliqueCapacitesModele()
{
    const CapacitesModele& capacites = Capacites();
    SpinRetardAudio->setValue(capacites.ModeleDecalageSon);
    ComboBoxEntree->setVisible(capacites.ModeleNombreCanaux >= 2);
    // The input's caption goes with its list: no "Entrée" beside an empty row.
    if (auto* legende = findChild<QLabel*>("LabelEntree"))
        legende->setVisible(capacites.ModeleNombreCanaux >= 2);
    if (capacites.ModeleNombreCanaux < 2)
        ComboBoxEntree->setCurrentIndex(0);
    cbAudio->setEnabled(capacites.ModeleAudio);
    if (!capacites.ModeleAudio)
        cbAudio->setChecked(false);
    cbCarteSD->setEnabled(capacites.ModeleCarteSD);
    if (!capacites.ModeleCarteSD)
        cbCarteSD->setChecked(false);
    // The box is ticked only when it was disabled: going from a model without PTZ to one with it
    // turns PTZ on, while an enabled box keeps the user's choice.
    if (capacites.ModelePtz && !cbPtz->isEnabled()) {
        cbPtz->setEnabled(true);
        cbPtz->setChecked(true);
    } else if (!capacites.ModelePtz) {
        cbPtz->setEnabled(false);
        cbPtz->setChecked(false);
    }
    GridNomsPresets->setVisible(capacites.ModelePtz);
    LabelGridPresets->setVisible(capacites.ModelePtz);
}

void TFormCamera::appliqueDoubleFluxModele()
{
    cbDoubleFlux->setEnabled(Capacites().ModeleMjpeg);
    if (!Capacites().ModeleMjpeg)
        cbDoubleFlux->setChecked(false);
}

// Visibility rests on the model's displayed label, matched with case, and not on a capacity, so
// rewording labels in the model list can hide these controls.
void TFormCamera::AjusteVitesseFixeH264()
{
    const bool axis = LstModeles->currentIndex() >= 0 && LstModeles->currentText().contains(QLatin1String("Axis"));
    const bool visible = axis && CompressionChoisie() == CodeH264 && cbCompression->currentIndex() >= 0;
    LabelFpsH264->setVisible(visible);
    SpinFpsH264->setVisible(visible);
}

// The speed controls are adjusted last because they read the compression that AppliqueModeleCamera
// has just selected.
void TFormCamera::LstModelesChange()
{
    AppliqueModeleCamera();
    AjusteVitesseFixeH264();
}

void TFormCamera::cbCompressionChange()
{
    const CapacitesModele& capacites = Capacites();
    // Here -1 stands for no selection, which CompressionChoisie would report as 0.
    const int32_t code = cbCompression->currentIndex() < 0 ? -1 : CompressionChoisie();
    const bool volee = capacites.ModeleMjpeg && code == CodeMjpeg && EncodageVoleeDisponible();
    cbEncodageVolee->setVisible(volee);
    ComboBoxQualiteEncodage->setVisible(volee);
    // Hidden controls are reset too, because compressionModifiee and the save read them whether
    // visible or not.
    if (!volee) {
        cbEncodageVolee->setChecked(false);
        ComboBoxQualiteEncodage->setCurrentIndex(0);
    }
    const bool reduit = capacites.ModeleH264 && code == CodeH264;
    // The tick follows visibility: each run with H264 selected turns both boxes on, even if the
    // user had cleared one.
    for (QCheckBox* c : {cbFluxReduit, cbFluxReduitStocke}) {
        c->setVisible(reduit);
        c->setChecked(reduit);
    }
    AjusteVitesseFixeH264();
    cbRotation90->setEnabled(code == CodeMjpeg);
    if (code != CodeMjpeg)
        cbRotation90->setChecked(false);
    VerifieModifications();
}
