/*
 * Edits the 16 pauses of one round of a camera, the round being the zero-based IdDonnees2. The
 * spin edits hold the values being edited: ChargePage fills them, PageModifiee compares them with
 * the record, ControleDonneesRonde normalises their text and EcritPage stores them. Labels and
 * edits are looked up by object name, so the names given in construitControles must match those
 * that LabelPreset and EditPreset build. An edit not found during the write is counted, and
 * ValideDonnees then reports failure.
 */
#include "zozivezo/pages/ptz/form_ronde.h"

#include <QGridLayout>
#include <algorithm>

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/ptz/regles_ptz.h"
#include "zozivezo/pages/recorder/spin_fleches.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/pages/frame/registre_fiches.h"

using namespace zr8;

namespace {

const ParametresCamera& camera(const uint8_t* e) { return *reinterpret_cast<const ParametresCamera*>(e); }
ParametresCamera& camera(uint8_t* e) { return *reinterpret_cast<ParametresCamera*>(e); }

QString nomControle(const char* prefixe, int n) { return QString::fromLatin1(prefixe) + QString::number(n); }

// Gives one line of text, so that a loop can gather several missing controls into a single box;
// signaleManquant shows a box at once for one control.
std::string manque(const QString& nom) { return ansi("Ne trouve pas le contrôle ") + depuisQString(nom) + "\r\n"; }

} // namespace

TFormRonde::TFormRonde(QWidget* proprietaire) : CadreFiche(ClasseFiche::TFormRonde, proprietaire)
{
    setObjectName("FormRonde");
    setWindowTitle("Rondes");
    LabelForm->setText("Ronde");
    construitControles();
    Source = SourceDe(Tables().ParametresCameras, ChercheCamera);
    FormCreate();
    InitialiseSaisiesRonde();
    ButtonOk->OnClick = [this](QObject*) { ButtonOkClick(); };
}

void TFormRonde::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    auto* grille = new QGridLayout(contenu);
    LabelVoieNom = new QLabel(contenu);
    LabelVoieNom->setObjectName("LabelVoieNom");
    QFont gras = LabelVoieNom->font();
    gras.setBold(true);
    LabelVoieNom->setFont(gras);
    LabelRonde = new QLabel(contenu);
    LabelRonde->setObjectName("LabelRonde");
    LabelAide = new QLabel(QString::fromUtf8("Durée de la pause à chaque preset, en secondes (0 : preset ignoré)"), contenu);
    LabelAide->setObjectName("LabelAide");
    grille->addWidget(LabelVoieNom, 0, 0);
    grille->addWidget(LabelRonde, 0, 1);
    grille->addWidget(LabelAide, 1, 0, 1, 4);
    // Two columns of eight presets.
    for (int n = 1; n <= NbPresetsRonde; ++n) {
        auto* libelle = new QLabel(contenu);
        libelle->setObjectName(nomControle("LabelPreset", n));
        auto* spin = new SpinFleches(contenu);
        spin->setObjectName(nomControle("EditPreset", n));
        spin->setSingleStep(1);
        // Presets 1 to 8 take rows 2 to 9 in columns 0 and 1, presets 9 to 16 the same rows in
        // columns 2 and 3: n = 9 gives row 2, column 2.
        const int ligne = 2 + (n - 1) % 8, colonne = (n - 1) / 8 * 2;
        grille->addWidget(libelle, ligne, colonne);
        grille->addWidget(spin, ligne, colonne + 1);
        // valueChanged also fires when code sets a value, so this check runs during ChargePage
        // too, not just while the user types.
        connect(spin, &QSpinBox::valueChanged, this, [this] { VerifieModificationsRonde(); });
    }
    // Column 4 and row 10 are the first free ones after the presets; they take the spare room and
    // keep the edits together.
    grille->setColumnStretch(4, 1);
    grille->setRowStretch(10, 1);
    PlaceContenu(contenu);
}

// findChild gives null when no child has that name, and the callers test for it.
QLabel* TFormRonde::LabelPreset(int n) const { return findChild<QLabel*>(nomControle("LabelPreset", n)); }

QSpinBox* TFormRonde::EditPreset(int n) const { return findChild<QSpinBox*>(nomControle("EditPreset", n)); }

void TFormRonde::signaleManquant(const QString& nom) const
{
    zr8::Boite(ansi("Ne trouve pas le contrôle ") + depuisQString(nom), depuisQString(objectName()), BoiteOk);
}

void TFormRonde::InitialiseSaisiesRonde()
{
    for (int n = 1; n <= NbPresetsRonde; ++n)
        if (QSpinBox* s = EditPreset(n)) {
            // A QSpinBox goes up to 99 by default; without this range a stored pause of 200 would
            // be shown as 99 and look like a change.
            s->setRange(0, PauseMax);
            s->update();
        }
}

void TFormRonde::ChargePage(const uint8_t* enregistrement)
{
    const ParametresCamera& c = camera(enregistrement);
    for (int n = 1; n <= NbPresetsRonde; ++n) {
        if (QLabel* l = LabelPreset(n))
            l->setText(versQString(LibellePresetRonde(c, n)));
        else
            signaleManquant(nomControle("LabelPreset", n));
    }
    LabelVoieNom->setText(versQString(c.Libelle()));
    LabelRonde->setText(versQString(TitreRonde(Libelle(232, "Ronde"), IdDonnees2)));
    for (int n = 1; n <= NbPresetsRonde; ++n)
        if (QSpinBox* s = EditPreset(n))
            s->setValue(c.Rondes(IndexPause(IdDonnees2, n))); // a round outside 0..3 throws: load error
}

bool TFormRonde::PageModifiee(const uint8_t* enregistrement) const
{
    const ParametresCamera& c = camera(enregistrement);
    bool modifiee = false;
    std::string erreur;
    // The search ends at the first difference, so a missing edit is reported only when it comes
    // before it. A missing edit by itself does not count as a change.
    for (int n = 1; n <= NbPresetsRonde && !modifiee; ++n) {
        if (const QSpinBox* s = EditPreset(n))
            modifiee = s->value() != c.Rondes(IndexPause(IdDonnees2, n));
        else
            erreur += manque(nomControle("EditPreset", n));
    }
    if (!erreur.empty()) {
        zr8::Boite(erreur, depuisQString(objectName()), BoiteOk);
    }
    return modifiee;
}

bool TFormRonde::ControleDonneesRonde()
{
    std::string erreur;
    for (int n = 1; n <= NbPresetsRonde; ++n) {
        // Puts the typed text back as a valid pause: "300" becomes 255, and text that is no number
        // becomes 0.
        if (QSpinBox* s = EditPreset(n))
            s->setValue(PauseDeTexte(depuisQString(s->cleanText())));
        else
            erreur += manque(nomControle("EditPreset", n));
    }
    if (erreur.empty())
        return true;
    zr8::Boite(erreur, "Erreur", BoiteOk);
    return false;
}

void TFormRonde::EcritPage(uint8_t* enregistrement)
{
    ParametresCamera& c = camera(enregistrement);
    for (int n = 1; n <= NbPresetsRonde; ++n) {
        if (const QSpinBox* s = EditPreset(n)) {
            // The value is limited before it is narrowed to a byte, where 256 would wrap to 0.
            // Preset 3 of round index 1 goes to 16 * 1 + 3 - 1 = 18.
            c.FixeRondes(IndexPause(IdDonnees2, n), uint8_t(std::clamp(s->value(), 0, PauseMax)));
        } else {
            signaleManquant(nomControle("EditPreset", n));
            // EcritPage returns nothing, so the count carries the failure up to ValideDonnees; the
            // remaining presets are still written.
            ++erreursEcriture_;
        }
    }
}

bool TFormRonde::ValideDonnees(bool demande)
{
    // Reset before the base call, during which EcritPage may add to the count; otherwise one
    // failed save would make the later ones fail too.
    erreursEcriture_ = 0;
    const bool ok = CadreFiche::ValideDonnees(demande);
    return ok && erreursEcriture_ == 0;
}

void TFormRonde::ButtonOkClick()
{
    // Takes the focus away from an edit being typed in, so that the spin box takes in its text
    // before the check.
    setFocus();
    // The page's own Ok asks the save question too.
    if (ValideDonneesRonde(true) && ActionsHoteFiches().FicheValidee)
        ActionsHoteFiches().FicheValidee();
}

void EnregistrePageRonde(RegistreFiches& hote)
{
    hote.EnregistreFiche(ClasseFiche::TFormRonde, [](QWidget* proprietaire) { return new TFormRonde(proprietaire); });
}
