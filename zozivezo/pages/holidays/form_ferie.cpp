/*
 * Builds twenty pairs of day and month lists and ties each pair to its own record inside one block
 * of bytes. The constructor creates the widgets first, because the bindings and the list filling
 * both use the combo boxes. The source hands out the whole table as a single record, so a binding
 * finds its holiday by byte offset and not by record id. The check before saving reads the list
 * positions, where the month position is the month number but the day position is one less than
 * the day.
 */
#include "zozivezo/pages/holidays/form_ferie.h"

#include <QGridLayout>
#include <stdexcept>

#include "platform/boite_message.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/holidays/regles_feries.h"
#include "libs/store/langue.h"
#include "zozivezo/pages/frame/registre_fiches.h"

namespace {

using F = ParametresFerie;

// The 20 records follow each other in the table: the page binds them as one block of bytes.
constexpr std::size_t TailleTable = F::Taille * NbFeries;
// The offsets are computed as index times record size, so padding between records or a different
// count would make a binding reach the wrong bytes.
static_assert(sizeof(TablesParametres::ParametresFeries) == TailleTable);

constexpr int LibelleFerie = 163;
constexpr int LibelleSansMois = 164; // then January to December
constexpr int NbLignesColonne = 10;

const char* const MoisParDefaut[] = {"Aucun",   "Janvier",   "Février", "Mars",     "Avril",
                                     "Mai",     "Juin",      "Juillet", "Août",     "Septembre",
                                     "Octobre", "Novembre",  "Décembre"};

// Month 0 is the "no month" entry and 1 to 12 are the real months. The label number is 164 plus
// the month, so April is label 168; the French name is passed along as the default text. A month
// outside 0 to 12 gives an empty string, which also keeps the array access in range.
std::string nomMois(int mois)
{
    if (mois < 0 || mois > 12)
        return {};
    return Libelle(LibelleSansMois + mois, zr8::depuisQString(QString::fromUtf8(MoisParDefaut[mois])));
}

// Offsets count from the start of the table: the month of holiday 3 (index 2) lies at 2 *
// F::Taille + F::ChampMois.offset. Each field is a 4-byte integer.
zr8::ChampLie champFerie(std::size_t index, std::size_t offsetDansFerie)
{
    return {index * F::Taille + offsetDansFerie, 4, zr8::GenreChamp::Entier};
}

SourceFiche sourceFeries()
{
    SourceFiche s;
    s.cherche = [](int32_t) { return 0; }; // no id: the one block of 20 holidays
    s.enregistrement = [](int32_t index) {
        if (index != 0)
            throw std::out_of_range("the holiday table is one block");
        // The bytes start at the first record, while the size given below covers all 20, so the
        // block relies on the records being contiguous.
        return Tables().ParametresFeries[0].octets();
    };
    s.taille = TailleTable;
    return s;
}

} // namespace

TFormFerie::TFormFerie(QWidget* proprietaire) : CadreFiche(ClasseFiche::TFormFerie, proprietaire)
{
    setWindowTitle(QString::fromUtf8("Jours fériés"));
    LabelForm->setText(QString::fromUtf8("Jours fériés"));
    Source = sourceFeries();
    construitControles();
    lieChamps();
    FormCreate();
    remplitListes();
}

void TFormFerie::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    auto* grille = new QGridLayout(contenu);
    LabelFeries = new QLabel("Label1", contenu);
    LabelFeries->setObjectName("LabelFeries");
    grille->addWidget(LabelFeries, 0, 0, 1, 7);
    for (std::size_t i = 0; i < NbFeries; ++i) {
        const QString n = QString::number(i + 1);
        LabelFerie[i] = new QLabel(contenu);
        LabelFerie[i]->setObjectName("LabelFerie" + n);
        ComboBoxJour[i] = new QComboBox(contenu);
        ComboBoxJour[i]->setObjectName("ComboBoxJour" + n);
        ComboBoxMois[i] = new QComboBox(contenu);
        ComboBoxMois[i]->setObjectName("ComboBoxMois" + n);
        ComboBoxMois[i]->setMinimumWidth(120);
        // Holiday 13 (index 12) goes to row 1 + 12 % 10 = 3 and column 12 / 10 * 4 = 4, beside
        // holiday 3. Row 0 is the heading.
        const int ligne = 1 + int(i) % NbLignesColonne;
        const int colonne = int(i) / NbLignesColonne * 4; // a blank column between the two
        grille->addWidget(LabelFerie[i], ligne, colonne);
        grille->addWidget(ComboBoxJour[i], ligne, colonne + 1);
        grille->addWidget(ComboBoxMois[i], ligne, colonne + 2);
    }
    grille->setColumnMinimumWidth(3, 40);
    grille->setColumnStretch(7, 1);
    grille->setRowStretch(NbLignesColonne + 1, 1);
    PlaceContenu(contenu);
}

// Fills the lists so that positions carry the values: day 1 is at position 0, and month 0 comes
// first so that January is at position 1. Changing the order of either list breaks VerifieFeries.
void TFormFerie::remplitListes()
{
    QStringList jours;
    for (int jour = 1; jour <= 31; ++jour)
        jours << QString::number(jour);
    QStringList mois;
    for (int m = 0; m <= 12; ++m)
        mois << zr8::versQString(nomMois(m));
    const std::string ferie = Libelle(LibelleFerie, zr8::depuisQString(QString::fromUtf8("Férié")));
    for (std::size_t i = 0; i < NbFeries; ++i) {
        LabelFerie[i]->setText(zr8::versQString(ferie + " " + std::to_string(i + 1)));
        // The first item added to an empty combo box becomes current and emits a change signal;
        // the blockers keep this filling from looking like an edit.
        const QSignalBlocker jour(ComboBoxJour[i]);
        const QSignalBlocker moisBloque(ComboBoxMois[i]);
        ComboBoxJour[i]->addItems(jours);
        ComboBoxMois[i]->addItems(mois);
    }
}

void TFormFerie::lieChamps()
{
    for (std::size_t i = 0; i < NbFeries; ++i) {
        Liaisons.ajoute({{champFerie(i, F::ChampMois.offset)}, zr8::adapte(ComboBoxMois[i])});
        Liaisons.ajoute({{champFerie(i, F::ChampJourDuMois.offset)}, zr8::adapte(ComboBoxJour[i])});
    }
}

bool TFormFerie::VerifieFeries()
{
    std::string lignes;
    for (std::size_t i = 0; i < NbFeries; ++i) {
        const int mois = ComboBoxMois[i]->currentIndex();
        const int positionJour = ComboBoxJour[i]->currentIndex();
        // A day list with no choice has position -1 and is skipped. Position 30 with month 4 means
        // 31 April and adds a line; with month 0 no day is refused.
        if (positionJour >= 0 && DateFerieIncorrecte(positionJour + 1, mois))
            lignes += LigneDateIncorrecte(positionJour + 1, nomMois(mois));
    }
    if (lignes.empty())
        return true;
    zr8::Boite(lignes, "Erreur", zr8::BoiteOk);
    return false;
}

void EnregistrePageFerie(RegistreFiches& hote)
{
    hote.EnregistreFiche(ClasseFiche::TFormFerie, [](QWidget* proprietaire) { return new TFormFerie(proprietaire); });
}
