/*
 * Asks for a screen name, either to load an existing screen or to save under a new or existing
 * one. ChoisitFichierEcran is the way in: it writes the mode into the shared Choix() record, runs
 * the dialog, then reads the name and the validity flag back from the same record. The texts come
 * from the language table, each with a built-in fallback.
 */
#include "viewer/shell/annexes/choix_fichier.h"

#include <QVBoxLayout>

#include "platform/boite_message.h"
#include "platform/qt/texte_qt.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/annexes/fichiers_annexes.h"
#include "viewer/shell/annexes/formes_annexes.h"
#include "viewer/panes/habillage_lecteur.h"
#include "viewer/shell/annexes/pied_dialogue.h"
#include "viewer/base/langues.h"
#include "viewer/base/langues_message.h"
#include "viewer/shell/annexes/resultats_choix.h"
#include "viewer/base/textes_lecteur.h"

namespace {

std::optional<QString> TexteChoixFichier(int numero)
{
    std::string texte;
    // A non-zero return means no text, so the caller's value_or supplies the French wording.
    if (TexteLangue(numero, texte) != 0)
        return std::nullopt;
    return zr8::versQString(texte);
}

bool EcraseAccepte()
{
    // The literal is split after \xE9 because a hexadecimal escape swallows each hex digit that
    // follows, and the c of "craser" is one.
    return zr8::Boite("Le fichier existe d\xE9j\xE0.\nVoulez-vous \xE9" "craser ?", TitreBoitesVisualisateur, zr8::BoiteOuiNon | zr8::BoiteIconeQuestion) == zr8::ReponseOui;
}

} // namespace

TDChoixFichier::TDChoixFichier(QWidget* parent) : QDialog(parent)
{
    setObjectName("DChoixFichier");
    setWindowTitle(TexteChoixFichier(137).value_or(zr8::versQString("Choix de l'\xE9" "cran")));
    const bool sauvegarde = Choix().ChoixFichierSauvegarde;
    LabelInfo = new QLabel(this);
    ChoixEcran = new QComboBox(this);
    ChoixEcran->setObjectName("ChoixEcran");
    ChoixEcran->setEditable(sauvegarde);
    for (const std::string& nom : ListeEcrans(Visu().Dossiers.DossierDonnees))
        ChoixEcran->addItem(zr8::versQString(nom));
    LabelInfo->setText(sauvegarde ? TexteChoixFichier(124).value_or("Appliquer")
                                  : TexteChoixFichier(197).value_or(zr8::versQString("Choisissez un \xE9" "cran")));
    BoutonOK = new TQJBouton(this);
    BoutonOK->SetCaption(TexteChoixFichier(124).value_or("OK"));
    BoutonAnnuler = new TQJBouton(this);
    BoutonAnnuler->SetCaption(TexteChoixFichier(120).value_or("Annuler"));
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(LabelInfo);
    colonne->addWidget(ChoixEcran);
    BoutonOK->OnClick = [this](QObject*) { BoutonOKClick(); };
    BoutonAnnuler->OnClick = [this](QObject*) { BoutonAnnulerClick(); };
    FinitDialogueChoix(*this, *colonne, BoutonOK, BoutonAnnuler, {320, 120});
}

void TDChoixFichier::BoutonOKClick()
{
    ResultatsChoix& r = Choix();
    // The name is stored before the overwrite question, so a refusal leaves it in Choix() with the
    // dialog open; only ChoixFichierValide makes it count.
    r.ChoixFichierNom = NomEcranChoisi(zr8::depuisQString(ChoixEcran->currentText()));
    if (r.ChoixFichierSauvegarde) {
        std::error_code erreur;
        const auto fichier = FichierEcran(Visu().Dossiers.DossierDonnees, r.ChoixFichierNom);
        if (fichier && std::filesystem::exists(*fichier, erreur) && !EcraseAccepte())
            return;
    }
    r.ChoixFichierValide = true;
    accept();
}

void TDChoixFichier::BoutonAnnulerClick()
{
    Choix().ChoixFichierValide = false;
    reject();
}

bool ChoisitFichierEcran(QWidget* parent, bool sauvegarde, std::string& nom)
{
    ResultatsChoix& r = Choix();
    // Must precede the dialog, whose constructor reads the mode to choose the label and make the
    // box editable.
    r.ChoixFichierSauvegarde = sauvegarde;
    // Cleared beforehand so that closing the dialog in another way than OK counts as a cancel, and
    // nom stays unchanged.
    r.ChoixFichierValide = false;
    TDChoixFichier dialogue(parent);
    dialogue.exec();
    if (!r.ChoixFichierValide)
        return false;
    nom = r.ChoixFichierNom;
    return true;
}
