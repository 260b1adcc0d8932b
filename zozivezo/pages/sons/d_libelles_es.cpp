/*
 * Shows the input and output names of one device in a grid and writes them back to its labels
 * file. OuvreLibellesES puts the label into the program state before it builds the dialog, because
 * the constructor runs FormCreate, which takes the title and the file from that state. Ok reads
 * the grid back into a table and closes the dialog once the file has been replaced; a refusal
 * leaves it open with the typed names.
 */
#include "zozivezo/pages/sons/d_libelles_es.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "controls/shell/listes.h"
#include "controls/shell/saisies_cp1252.h"
#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/sons/libelles_es.h"
#include "libs/store/etat_programme.h"
#include "libs/store/remplace_par_renommage.h"

namespace {

constexpr int LargeursColonnes[3] = {30, 259, 270};

TQJBouton* boutonDLibellesEs(QWidget* parent, const char* nom, const char* legende)
{
    auto* b = new TQJBouton(parent);
    b->setObjectName(nom);
    b->SetCaption(QString::fromUtf8(legende));
    b->setFixedSize(75, 25);
    return b;
}

QTableWidgetItem* celluleFixe(const QString& texte)
{
    auto* c = new QTableWidgetItem(texte);
    // Setting this flag alone drops the editable and selectable ones, so headers and numbers
    // cannot be typed over.
    c->setFlags(Qt::ItemIsEnabled);
    c->setBackground(QApplication::palette().button()); // fixed cells look apart from the names
    return c;
}

} // namespace

TD_LibellesES::TD_LibellesES(QWidget* proprietaire)
    : QDialog(proprietaire, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("D_LibellesES");
    Grille = new QTableWidget(NbLibellesES + 1, 3, this);
    Grille->setObjectName("Grille");
    Grille->horizontalHeader()->hide();
    Grille->verticalHeader()->hide();
    Grille->setTabKeyNavigation(true);
    for (int c = 0; c < 3; ++c)
        Grille->setColumnWidth(c, LargeursColonnes[c]);
    ButtonOk = boutonDLibellesEs(this, "ButtonOk", "Ok");
    ButtonCancel = boutonDLibellesEs(this, "ButtonCancel", "Annuler");
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(ButtonOk);
    boutons->addWidget(ButtonCancel);
    boutons->addStretch();
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(Grille, 1);
    colonne->addLayout(boutons);
    ButtonOk->OnClick = [this](QObject*) { ButtonOkClick(); };
    ButtonCancel->OnClick = [this](QObject*) { ButtonCancelClick(); };
    resize(620, 480);
    // Comes last: it fills the grid, which must exist by then.
    FormCreate();
}

QString TD_LibellesES::Cellule(int colonne, int ligne) const
{
    // The grid returns null for a cell that never got an item; it reads as an empty name.
    const QTableWidgetItem* c = Grille->item(ligne, colonne);
    return c ? c->text() : QString();
}

void TD_LibellesES::FixeCellule(int colonne, int ligne, const QString& texte)
{
    // The helper takes the row before the column, the reverse of this method's order.
    FixeCelluleGrille(Grille, ligne, colonne, texte);
}

void TD_LibellesES::FormCreate()
{
    const std::string& libelle = Etat().LibellePeripheriqueES;
    setWindowTitle(zr8::versQString(zr8::ansi("Libellé des entrées / sorties de ") + libelle));
    Grille->setItem(0, 0, celluleFixe({}));
    Grille->setItem(0, 1, celluleFixe(QString::fromUtf8("Entrées")));
    Grille->setItem(0, 2, celluleFixe(QStringLiteral("Sorties")));
    const auto fichier = FichierLibellesES(Etat().Dossiers.RepDonnees, libelle);
    // A label that makes no file name starts with empty names, as a missing file does.
    const LibellesES noms = fichier ? LitLibellesES(*fichier) : LibellesES{};
    for (int n = 1; n <= NbLibellesES; ++n) {
        Grille->setItem(n, 0, celluleFixe(QString::number(n)));
        // Row 0 holds the headers, so row n shows entry n - 1: the last row, 136, shows entry 135.
        FixeCellule(1, n, zr8::versQString(noms[std::size_t(n - 1)].Entree));
        FixeCellule(2, n, zr8::versQString(noms[std::size_t(n - 1)].Sortie));
    }
}

void TD_LibellesES::ButtonOkClick()
{
    // The focus leaves a cell still being typed in, which puts its text into the grid.
    setFocus();
    // A name the file's Windows-1252 cannot hold is refused, not written as "?".
    if (!zr8::SaisiesEnregistrables(*this, windowTitle()))
        return;
    LibellesES noms;
    for (int n = 1; n <= NbLibellesES; ++n)
        noms[std::size_t(n - 1)] = {zr8::depuisQString(Cellule(1, n)), zr8::depuisQString(Cellule(2, n))};
    // The path is worked out again from the state, not kept from FormCreate: the label must stay
    // the same while the dialog is open, or the names would go to another device's file.
    const auto fichier = FichierLibellesES(Etat().Dossiers.RepDonnees, Etat().LibellePeripheriqueES);
    // The test of the path comes first, so that an absent one is never dereferenced. Both failures
    // give the same message and skip accept().
    if (!fichier || !RemplaceParRenommage(*fichier, FormateLibellesES(noms))) {
        zr8::Boite(zr8::ansi("Erreur de création de fichier"), "ERREUR");
        return;
    }
    accept();
}

void OuvreLibellesES(QWidget* page, const std::string& libelle)
{
    Etat().LibellePeripheriqueES = libelle;
    TD_LibellesES dialogue(page);
    ExecuteModal(ClasseFiche::TD_LibellesES, dialogue);
}
