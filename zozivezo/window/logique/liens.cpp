/*
 * Starts what a link node stands for. OuvreLien and OuvreRaccourciCamera recognise their nodes by
 * object and property, build an argument vector and pass it to lance, which reports a failed
 * start.
 */
#include "zozivezo/window/logique/liens.h"

#include "libs/store/messages.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/textes.h"
#include "zozivezo/window/logique/noeuds.h"

namespace {

void lance(const std::vector<std::string>& argv)
{
    if (!LanceProgramme(argv))
        AfficheMessage("Impossible d'ouvrir : " + (argv.empty() ? std::string() : argv[0]), "Erreur", 0, false);
}

} // namespace

std::vector<std::string> ArgumentsNavigateur() { return {"sensible-browser"}; }

std::vector<std::string> ArgumentsRaccourci(const std::string& adresse, int32_t portHttp)
{
    if (adresse.empty())
        return {};
    std::string url = "http://" + adresse;
    if (portHttp != 80)
        url += ":" + std::to_string(portHttp);
    return {"xdg-open", url};
}

std::vector<std::string> DecoupeLigneCommande(const std::string& ligne)
{
    std::vector<std::string> mots;
    std::string mot;
    bool dansMot = false, guillemets = false;
    for (char c : ligne) {
        if (c == '"') {
            guillemets = !guillemets;
            // A quote opens a word even if nothing follows, so a pair of quotes alone yields an
            // empty argument. Quotes may also sit inside a word: a"b c"d becomes the single word
            // ab cd. An unclosed quote runs to the end of the line.
            dansMot = true;
        } else if (!guillemets && (c == ' ' || c == '\t')) {
            if (dansMot)
                mots.push_back(std::move(mot));
            // The string may have just been moved from, so it is cleared before being reused.
            mot.clear();
            dansMot = false;
        } else {
            mot += c;
            dansMot = true;
        }
    }
    if (dansMot)
        mots.push_back(std::move(mot));
    return mots;
}

bool OuvreLien(const std::string& noeud, const ReglagesProgramme& reglages)
{
    if (LitColonneTreeView(noeud, 1) != "LIENS")
        return false;
    const std::string propriete = LitColonneTreeView(noeud, 3);
    if (propriete == "NAVIGATEUR") {
        lance(ArgumentsNavigateur());
    } else if (propriete.starts_with("SHELL")) {
        // "SHELL03" gives 3 and runs entry 2 of the array. Text that is not a number gives 0,
        // which the range test rejects.
        const int n = TexteEnEntierDefaut(ExtraitDroite(propriete, 2), 0);
        if (n >= 1 && n <= NbMaxCommandesShell && n <= reglages.NbCommandesShell)
            lance(DecoupeLigneCommande(reglages.CommandesShell[size_t(n - 1)].Commande));
    }
    return true;
}

bool OuvreRaccourciCamera(const std::string& noeud)
{
    if (LitColonneTreeView(noeud, 1) != "CAMERA" || LitColonneTreeView(noeud, 3) != "RACCOURCI")
        return false;
    const int32_t id = TexteEnEntierDefaut(LitColonneTreeView(noeud, 2), 0);
    // The search is skipped for an id that is zero or negative; -1 then stands for a camera not
    // found.
    const int32_t index = id > 0 ? ChercheCamera(id) : -1;
    if (index < 0)
        return true;
    const ParametresCamera& c = Tables().ParametresCameras[size_t(index)];
    const std::vector<std::string> argv = ArgumentsRaccourci(std::string(c.Adresse()), c.PortHttp());
    if (!argv.empty())
        lance(argv);
    return true;
}
