// The File and help menu commands of the settings window that are no page and no object.
#include <filesystem>

#include "platform/message_service.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "zozivezo/window/commandes/aide.h"
#include "zozivezo/window/commandes/cadre_commande.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/logique/liens.h"

// The keyboard program is looked up beside the executable, then in PATH; a missing one does
// nothing.
void TFormReglage::Claviervirtuel1Click() { LanceProgramme({"clavier"}); }

void TFormReglage::MenuAideF1Click()
{
    const std::filesystem::path chemin = CheminAide(Etat().Dossiers.RepProgramme, Etat().Reglages.LangueInterface);
    std::error_code ec;
    if (std::filesystem::is_regular_file(chemin, ec)) {
        LanceProgramme({"xdg-open", chemin.string()});
        return;
    }
    BoiteCommande(93, TexteAideIntrouvable(Message(93, "Fichier introuvable"), chemin), Libelle(348, "Aide (F1)"),
                  zr8::BoiteOk);
}
