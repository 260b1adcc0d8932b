/*
 * Edits one known plate. The constructor lays out the controls, binds the plate text to its record
 * field and hands the page its table; the number and the camera list travel through ChargePage,
 * PageModifiee and EcritPage instead. Those three agree through numeroPropose_, fixed at the load,
 * so a plate without a number is tested and written with the number the user saw. VerifiePlaque
 * judges the entry against the plates in use, while BoutonEmettreClick sends the number shown
 * without touching the record.
 */
#include "zozivezo/pages/plaque/form_plaque.h"

#include <algorithm>

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "libs/plates/regles_plaque.h"
#include "zozivezo/skin/applique_skin.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/tris.h"
#include "libs/plates/emission_wiegand.h"
#include "zozivezo/pages/frame/registre_fiches.h"

using namespace zr8;

namespace {

// The bytes are viewed in place, not copied: the buffer must hold a whole ParametresPlaque and
// outlive the reference, and writes through the second form land directly in it.
const ParametresPlaque& plaque(const uint8_t* enregistrement) { return *reinterpret_cast<const ParametresPlaque*>(enregistrement); }
ParametresPlaque& plaque(uint8_t* enregistrement) { return *reinterpret_cast<ParametresPlaque*>(enregistrement); }

std::span<const ParametresPlaque> plaquesUtilisees()
{
    const TablesParametres& t = Tables();
    // The count is clamped before it becomes a size: a negative one gives an empty span rather
    // than a huge one, and one above CapacitePlaques stops there.
    return {t.ParametresPlaques.data(), std::size_t(std::clamp(t.NbPlaques, 0, CapacitePlaques))};
}

void boite(int numero, std::string texte, std::string titre)
{
    Boite(std::move(texte), std::move(titre), BoiteOk, numero);
}

} // namespace

TFormPlaque::TFormPlaque(QWidget* proprietaire) : FicheCameras(ClasseFiche::TFormPlaque, proprietaire)
{
    setWindowTitle("Plaque d'immatriculation");
    LabelForm->setText("Plaque d'immatriculation");
    construitControles();
    construitBoutons();
    Source = SourceDe(Tables().ParametresPlaques, CherchePlaque, TriePlaques);
    LiaisonControle libelle{{champLie(ParametresPlaque::ChampPlaque), Comparaison::SansCasse}, adapte(EditLibelle)};
    libelle.libelle = true;
    Liaisons.ajoute(libelle);
    // The source and the label binding are set before FormCreate runs, the same order as in
    // FichePointCameras::Termine.
    FormCreate(PanelCams);
    for (TQJBouton* b : {ButtonSelect, ButtonSuppr, BoutonGenerer, BoutonEmettre})
        CopieStyleBouton(ButtonOk, b);
    EditLibelle->setMaxLength(20);
}

std::optional<uint32_t> TFormPlaque::numeroAffiche() const { return LitNumeroWiegand(depuisQString(EditWiegand->text())); }

// True means refused, with the box already shown. After false, a caller may dereference
// numeroAffiche() as long as the edit has not changed in between.
bool TFormPlaque::refuseNumero() const
{
    if (numeroAffiche())
        return false;
    boite(-1, TexteNumeroWiegandRefuse(), Message(18, "Erreur"));
    return true;
}

uint32_t TFormPlaque::ProchainNumeroWiegand() const
{
    const TablesParametres& t = Tables();
    // The leading :: picks the free function; without it the name would find this method, which
    // takes no argument.
    return ::ProchainNumeroWiegand(t.ParametresPlaques, t.NbPlaques, IndexDonnees);
}

// Letters typed become capitals, as the plates are read.
void TFormPlaque::majusculesSaisies()
{
    const QString majuscules = zr8::majusculesFichiers(EditLibelle->text());
    if (majuscules == EditLibelle->text())
        return;
    // setText sends the cursor to the end, so its place is kept and restored; otherwise a letter
    // typed in the middle of a plate would throw the next one to the end.
    const int curseur = EditLibelle->cursorPosition();
    EditLibelle->setText(majuscules);
    EditLibelle->setCursorPosition(curseur);
}

void TFormPlaque::ChargePage(const uint8_t* enregistrement)
{
    const ParametresPlaque& p = plaque(enregistrement);
    cameras_->PrepareGrilleCameras();
    // Set before the edit is filled, because numeroAttendu reads it and setText fires textChanged.
    // With a stored 0 and 12 as the next number, 12 is proposed and shown, and PageModifiee then
    // compares 12 with 12. With a stored 7 the proposal is 0 and goes unused.
    numeroPropose_ = p.NumeroWiegand() == 0 ? ProchainNumeroWiegand() : 0;
    EditWiegand->setText(QString::number(numeroAttendu(p)));
    cameras_->Charge(p.ListeCameras());
}

bool TFormPlaque::PageModifiee(const uint8_t* enregistrement) const
{
    const ParametresPlaque& p = plaque(enregistrement);
    // Text that is no number in range gives an empty optional, which differs from every number, so
    // the page then counts as modified.
    return numeroAffiche() != std::optional(numeroAttendu(p)) || cameras_->Modifiee(p.ListeCameras());
}

uint32_t TFormPlaque::numeroAttendu(const ParametresPlaque& p) const
{
    return p.NumeroWiegand() != 0 ? p.NumeroWiegand() : numeroPropose_;
}

void TFormPlaque::EcritPage(uint8_t* enregistrement)
{
    ParametresPlaque& p = plaque(enregistrement);
    // If the edit holds no valid number, the stored or proposed one is written, so unreadable text
    // cannot replace it.
    p.FixeNumeroWiegand(numeroAffiche().value_or(numeroAttendu(p)));
    cameras_->Ecrit(p.ListeCameras());
}

bool TFormPlaque::VerifiePlaque()
{
    EditLibelle->setText(EditLibelle->text().trimmed());
    if (refuseNumero())
        return false;
    // The number can be dereferenced because refuseNumero has just returned false. The text was
    // trimmed in the edit itself, so what is checked is also what the user sees.
    const ControlePlaque c = VerifieSaisiePlaque(plaquesUtilisees(), IndexDonnees, depuisQString(EditLibelle->text()),
                                                 *numeroAffiche(), cameras_->NbLignesCameras());
    if (!c.Refuse())
        return true;
    std::string lignes;
    if (c.TropDeCameras)
        lignes += std::to_string(NbCamerasPlaque) + ansi(" caméra(s) associée(s) au plus pour une plaque\r\n");
    if (c.Doublon != DoublonPlaque::Aucun)
        lignes += TexteDoublonPlaque(c.Doublon) + "\r\n";
    // A duplicate decides the heading: with too many cameras as well, both lines appear under
    // message 46.
    const bool doublon = c.Doublon != DoublonPlaque::Aucun;
    const std::string titre = doublon ? Message(46, ansi("Saisie refusée")) : Message(39, "Champs obligatoires manquants");
    boite(doublon ? 46 : 39, titre + " :\r\n\r\n" + lignes, Message(18, "Erreur"));
    return false;
}

void TFormPlaque::AjouteCameras()
{
    OptionsAjoutCameras o;
    o.limite = NbCamerasPlaque;
    o.finTexteLimite = ansi(" caméra(s) pour une plaque");
    cameras_->AjouteCameras(o);
}

void TFormPlaque::BoutonEmettreClick()
{
    if (refuseNumero())
        return;
    const uint32_t numero = *numeroAffiche();
    bool camera = false;
    // Row 0 is skipped and row n reads Travail[n - 1]: a grid of 4 rows visits entries 0 to 2. The
    // second bound keeps the index inside the list if the grid has more rows.
    for (int ligne = 1; ligne < GridCams->rowCount() && ligne <= int(NbCamerasListe); ++ligne) {
        const int32_t id = cameras_->Travail[std::size_t(ligne - 1)];
        const int32_t index = id > 0 ? ChercheCamera(id) : -1;
        // Entries without a positive id, or whose camera is no longer in the table, are passed
        // over. If that leaves none, the box after the loop says so.
        if (index < 0)
            continue;
        camera = true;
        boite(-1, EmetWiegandCamera(Tables().ParametresCameras[std::size_t(index)], numero), ansi("Numéro Wiegand"));
    }
    if (!camera)
        boite(-1, TexteAucuneCameraWiegand(), ansi("Numéro Wiegand"));
}

void EnregistrePagePlaque(RegistreFiches& hote)
{
    hote.EnregistreFiche(ClasseFiche::TFormPlaque, [](QWidget* proprietaire) { return new TFormPlaque(proprietaire); });
}
