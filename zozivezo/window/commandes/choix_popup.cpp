#include "zozivezo/window/commandes/choix_popup.h"

namespace {

// A kind whose delete items (and the cameras' duplicate items) are enabled unless the node is
// the kind's group node ("ROOT").
struct GenrePopup {
    const char* objet;
    const char* popup;
    std::vector<std::string> items;
};

const GenrePopup Genres[] = {
    {"UTILISATEUR", "PopupMenuUtilisateurs", {"MenuUtilisateursSupprimer", "MenuUtilSuppr"}},
    {"CAMERA", "PopupMenuCam", {"MenuCamDupliquer", "MenuCamSupprimer", "MenuCameraSuppr", "MenuCameraDupliq"}},
    {"PERIPHERIQUE", "PopupMenuPeriph", {"MenuPeriphSupprimer", "MenuPeriphSuppr"}},
    {"TELECOMMANDE", "PopupMenuTCde", {"MenuTCdeSupprimer", "PopMenuTCdeSupprimer"}},
    {"PLAN", "PopupMenuPlan", {"MenuPlanSupprimer", "MenuPlanSuppr"}},
    {"CAISSE", "PopupMenuCaisse", {"MenuCaisseSupprimer", "MenuCaisseSuppr"}},
    {"BDD_PLAQUE", "PopupMenuPlaque", {"MenuPlaqueSupprimer", "MenuPlaqueSuppr"}},
    {"ACCES", "PopupMenuAcces", {"PopupMenuAccesSupprimer", "MenuAccesSuppr"}},
    {"MESURES", "PopupMenuMesures", {"PopupMenuMesuresSupprimer", "MenuMesuresSupprimer"}},
    {"RECO_FACE", "PopupMenuRecoFaces", {"PopupMenuRecoFacesSupprimer", "MenuRecoFacesSupprimer"}},
};

ChoixPopup choix(const char* popup, const std::vector<std::string>& items, bool actif)
{
    ChoixPopup c{popup, {}};
    for (const std::string& nom : items)
        c.Items.push_back({nom, actif});
    return c;
}

} // namespace

ChoixPopup ChoisitPopup(const std::string& objet, const std::string& propriete)
{
    for (const GenrePopup& g : Genres)
        if (objet == g.objet)
            return choix(g.popup, g.items, propriete != "ROOT");
    // Only a screen is deleted from the monitoring node; the recipients and rules share the
    // alarm object and differ by property, group and member.
    if (objet == "MONITORING")
        return choix("PopupMenuMonitoring", {"MenuSupprimerEcran"}, propriete == "ECRAN");
    if (objet == "ENVOIALARME" && (propriete == "DESTINATAIRES" || propriete == "DESTINATAIRE"))
        return choix("PopupMenuDest", {"MenuDestSuppr"}, propriete == "DESTINATAIRE");
    if (objet == "ENVOIALARME" && (propriete == "ACTIONS" || propriete == "ACTION"))
        return choix("PopupMenuAlarmes", {"MenuAlarmeSuppr"}, propriete == "ACTION");
    return {};
}
