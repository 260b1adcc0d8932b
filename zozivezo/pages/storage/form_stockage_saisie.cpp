// The storage page's own parts: the closure dates, the folders in lower case, the restart
// caption and the folder picks under the recorder's drives.
#include <QEvent>

#include "platform/casefold.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/d_choix_dossier.h"
#include "zozivezo/pages/frame/saisies_admises.h"
#include "zozivezo/pages/storage/dates_fermeture.h"
#include "zozivezo/pages/storage/form_stockage.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/messages.h"

namespace {

using E = ParametresEnregistreur;

const E& enregistreur(const uint8_t* octets) { return *reinterpret_cast<const E*>(octets); }

// The five folder fields, in the order of the page.
const zr8::ChampLie ChampsDossiers[] = {
    zr8::champLie(E::ChampRepertoireStockage),        zr8::champLie(E::ChampRepertoirePoolingFtp),
    zr8::champLie(E::ChampRepertoireExport),          zr8::champLie(E::ChampRepertoireExportSnapshots),
    zr8::champLie(E::ChampRepertoireExportVideos),
};

} // namespace

void TFormStockage::ChargePage(const uint8_t* octets)
{
    const E& e = enregistreur(octets);
    joursCharges_ = JoursAffiches(e.DebutFermeture(), e.FinFermeture(), Aujourdhui());
    DateDeb->setDate(joursCharges_.first);
    DateFin->setDate(joursCharges_.second);
    afficheLegendeRedemarrage();
}

DatesFermeture TFormStockage::datesAEcrire(const E& e) const
{
    return DatesAEcrire(DateDeb->date(), DateFin->date(), {e.DebutFermeture(), e.FinFermeture()});
}

// Only a moved picker changes the page: the days shown at the load are what it stands for.
bool TFormStockage::PageModifiee(const uint8_t*) const
{
    return std::make_pair(DateDeb->date(), DateFin->date()) != joursCharges_;
}

void TFormStockage::EcritPage(uint8_t* octets)
{
    E& e = *reinterpret_cast<E*>(octets);
    const DatesFermeture dates = datesAEcrire(e);
    e.FixeDebutFermeture(dates.debut);
    e.FixeFinFermeture(dates.fin);
    joursCharges_ = {DateDeb->date(), DateFin->date()}; // what the record now holds
    // The binding wrote the edits as they stand; the record keeps the folders in lower case.
    for (const zr8::ChampLie& champ : ChampsDossiers) {
        uint8_t* p = octets + champ.offset;
        const std::string minuscules = zr8::foldCase(zr8::vueTexte(p, champ.largeur));
        zr8::ecritTexte(p, std::min(champ.largeur, LongueurDossier + 1), minuscules);
    }
    EditRep->setText(zr8::versQString(e.RepertoireStockage()));
}

void TFormStockage::metEnMinuscules(QLineEdit* edit)
{
    const QString minuscules = zr8::versQString(zr8::foldCase(zr8::depuisQString(edit->text())));
    if (minuscules != edit->text())
        edit->setText(minuscules);
}

void TFormStockage::choisitDossier(QLineEdit* edit)
{
    const ChoixDossier choix = ChoisitDossierEnregistreur(this, zr8::depuisQString(edit->text()));
    // A folder the record cannot hold whole is refused, never cut.
    if (choix.Resultat == ResultatChoixDossier::Choisi && zr8::NomFichierAdmis(choix.Texte, LongueurDossier))
        edit->setText(zr8::versQString(zr8::foldCase(choix.Texte))); // the record keeps its folders in lower case
    else if (choix.Resultat == ResultatChoixDossier::Refuse)
        JournaliseMessage("BtnSelRepClick", "");
    VerifieModifications();
}

void TFormStockage::afficheLegendeRedemarrage()
{
    cbRedemarrageAlerteDisque->setText(LegendeRedemarrage(SpinDisqueMin->value()));
}

bool TFormStockage::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::FocusOut)
        if (auto* edit = qobject_cast<QLineEdit*>(objet))
            metEnMinuscules(edit);
    return CadreFiche::eventFilter(objet, evenement);
}
