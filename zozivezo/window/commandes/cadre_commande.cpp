/*
 * Holds the guard and the boxes shared by the commands of the settings tree. A command passes
 * CadreCommande first, then reads the selected node's record and asks or refuses through
 * BoiteCommande.
 */
#include "zozivezo/window/commandes/cadre_commande.h"

#include <QTreeWidget>

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/logique/operation_interdite.h"

bool CadreCommande(TFormReglage& fenetre, bool (*avantRefus)())
{
    if (!fenetre.ValideFicheCourante())
        return false;
    // Runs after the page is committed, so the check sees the values just typed.
    if (avantRefus && !avantRefus())
        return false;
    if (Etat().ModeLimite) {
        AfficheOperationInterdite();
        return false;
    }
    return true;
}

int BoiteCommande(int numero, const std::string& texte, const std::string& titre, int style)
{
    // Number 0 is passed on as -1, meaning a text without a message number.
    return zr8::Boite(texte, titre, style, numero > 0 ? numero : -1);
}

void AfficheTablePleine() { BoiteCommande(13, Message(13, "Nombre maximal atteint"), Message(18, "Erreur"), zr8::BoiteOk); }

bool DemandeSuppression(int numero, const std::string& defaut)
{
    return BoiteCommande(numero, Message(numero, defaut), Message(8, "Confirmation"),
                         zr8::BoiteOuiNon | zr8::BoiteIconeQuestion) == zr8::ReponseOui;
}

std::string NoeudSelectionne(const TFormReglage& fenetre)
{
    const int i = fenetre.Arbre->IndexNoeud(fenetre.TreeViewRec->currentItem());
    const auto& lignes = fenetre.Arbre->ListBoxTreeData.Lignes;
    // An index outside the lines, negative or too large, gives an empty record.
    return i >= 0 && std::size_t(i) < lignes.size() ? lignes[std::size_t(i)] : std::string();
}
