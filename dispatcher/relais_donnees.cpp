// Data-source relays: plates, till lines, tickets, keypad, measure and face lines go into
// hand-off files of DONNEES, then one message tells the viewers which file to read.
#include <string>

#include "dispatcher/fichiers_relais.h"
#include "dispatcher/traitements.h"
#include "platform/numbers.h"
#include "libs/store/enregistrements/octets.h"
#include "libs/store/fichier_atomique.h"
#include "libs/store/texte_visible.h"

namespace {

constexpr std::size_t LongueurTicketOmc = 959;
constexpr std::size_t PositionCaisseOmc = 56;
constexpr int32_t DernierIndicePlaque = 100;
constexpr int32_t BorneAleatoireCaisse = 500000;

std::filesystem::path FichierDonnees(const ContexteDispatch& contexte, const std::string& nom)
{
    return contexte.etat.DossierDonnees / nom;
}

// The whole received datagram, then CR LF, appended to the file; then the message (0, 0). The
// file is read by lines: a CR or LF the datagram holds is shown, never a line of its own.
void RelaieDatagrammeEntier(ContexteDispatch& contexte, const Datagramme& datagramme,
                            const std::string& nomFichier, MessageZr8 message)
{
    std::string ligne = TexteVisible(datagramme.texte, Controles::FinsDeLigne);
    ligne += "\r\n";
    if (AjouteAuFichier(FichierDonnees(contexte, nomFichier), ligne))
        contexte.Diffuse(message, 0, 0);
}

// A till line appended to "caisse<till>_<r>.tmp", r drawn anew; the viewer's window of that
// till reads the file named by the r it receives. The line comes with its control bytes shown,
// so that it forges neither a line end nor the 0x02 that ends a "CAISSE;" line.
void RelaieLigneCaisse(ContexteDispatch& contexte, int32_t caisse, const std::string& contenu)
{
    int32_t tirage = contexte.NombreAleatoire(BorneAleatoireCaisse);
    std::string nom = "caisse" + std::to_string(caisse) + "_" + std::to_string(tirage) + ".tmp";
    if (!AjouteAuFichier(FichierDonnees(contexte, nom), contenu))
        return;
    contexte.Diffuse(MessageZr8::NEW_CAISSES, static_cast<uint32_t>(tirage), 0);
    contexte.Attend(1);
}

} // namespace

void TraitePlaque(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    auto champs = LecteurChamps::ApresMotCle(datagramme.texte, "PLAQUE;");
    auto camera = champs.Nombre(20);
    auto plaque = camera ? champs.Champ(30) : std::nullopt;
    if (!plaque)
        return NoteChampIncomplet(contexte, "PLAQUE;");
    int32_t& indice = contexte.etat.IndicePlaque;
    std::string nom = "plaque_" + std::to_string(indice) + ".tmp";
    if (!RemplaceFichier(FichierDonnees(contexte, nom), TexteVisible(*plaque) + "\r\n"))
        return;
    contexte.Diffuse(MessageZr8::NEW_PLAQUE, static_cast<uint32_t>(indice), static_cast<uint32_t>(*camera));
    contexte.Attend(1);
    indice = indice >= DernierIndicePlaque ? 0 : indice + 1;
}

void TraiteCaisse(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    std::string_view suite = LecteurChamps::ApresMotCle(datagramme.texte, "CAISSE;").Reste();
    int32_t caisse = zr8::atol32(suite.substr(0, 6));
    std::string contenu = TexteVisible(suite);
    contenu += '\x02';
    RelaieLigneCaisse(contexte, caisse, contenu);
}

void TraiteStrator(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    auto champs = LecteurChamps::ApresMotCle(datagramme.texte, "STRATOR;");
    auto caisse = champs.Nombre(6);
    if (!caisse)
        return NoteChampIncomplet(contexte, "STRATOR;");
    RelaieLigneCaisse(contexte, *caisse, TexteVisible(champs.Reste()));
}

void TraiteOmc(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    if (datagramme.texte.size() != LongueurTicketOmc)
        return contexte.NoteForme("OMC_VESPANE;", std::to_string(datagramme.texte.size()) + " octets au lieu de "
                                                      + std::to_string(LongueurTicketOmc));
    int32_t& indice = contexte.etat.IndiceOmc;
    if (indice < 1)
        indice = 1;
    std::string nom = "omc_" + std::to_string(indice) + ".tmp";
    if (!AjouteAuFichier(FichierDonnees(contexte, nom), datagramme.texte))
        return;
    contexte.Attend(10);
    const auto* ticket = reinterpret_cast<const uint8_t*>(datagramme.texte.data());
    contexte.Diffuse(MessageZr8::NEW_OMC, static_cast<uint32_t>(indice),
                     static_cast<uint32_t>(zr8::lisEntier32(ticket + PositionCaisseOmc)));
    contexte.Attend(1);
    ++indice;
}

void TraiteClavier(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    RelaieDatagrammeEntier(contexte, datagramme, "clavier.tmp", MessageZr8::NEW_CLAVIER);
}

void TraiteMesures(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    auto point = LecteurChamps::ApresMotCle(datagramme.texte, "ZR8_MESURES;").Nombre(30);
    if (!point)
        return NoteChampIncomplet(contexte, "ZR8_MESURES;");
    RelaieDatagrammeEntier(contexte, datagramme, "mesures_" + std::to_string(*point) + ".tmp",
                               MessageZr8::NEW_MESURES);
}

void TraiteRecoFace(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    if (!LecteurChamps::ApresMotCle(datagramme.texte, "ZR8_RECOFACE;").Champ(30))
        return NoteChampIncomplet(contexte, "ZR8_RECOFACE;");
    RelaieDatagrammeEntier(contexte, datagramme, "recoface.tmp", MessageZr8::NEW_RECO_FACE);
}
