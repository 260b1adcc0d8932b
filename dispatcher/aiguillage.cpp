/*
 * Routes a datagram to its handlers through one constant table of keywords. AiguilleDatagramme
 * shapes the received bytes once, then walks the table and passes the same datagram and context to
 * the handler of each keyword it finds. The notes gathered on the way are written to the journal
 * at the end, in one call.
 */
#include "dispatcher/aiguillage.h"

#include <algorithm>

namespace {

// The order of the entries is the order in which handlers run. NombreMotsCles must match the
// number of entries: a larger count would leave an empty keyword, which find() matches in every
// text.
constexpr std::array<MotCleDispatch, NombreMotsCles> MotsCles{{
    {"PLAQUE;", TraitePlaque},
    {"CAISSE;", TraiteCaisse},
    {"STRATOR;", TraiteStrator},
    {"OMC_VESPANE;", TraiteOmc},
    {"CLAVIER;", TraiteClavier},
    {"ZR8_MESURES;", TraiteMesures},
    {"ZR8_RECOFACE;", TraiteRecoFace},
    {"MVT;", TraiteMvt},
    {"ZO_NUM;", TraiteZoNum},
    {"OBJ;", TraiteObj},
    {"SNS;", TraiteSns},
    {"ISS;", TraiteIss},
    {"CPT;", TraiteCpt},
    {"DEF;", TraiteDef},
    {"ALEXT;", TraiteAlext},
    {"ALCAMNETIO;", TraiteAlCamNetio},
    {"FINCAMNETIO;", TraiteFinCamNetio},
    {"BIP;", TraiteBip},
    {"WAV;", TraiteWav},
    {"CNS;", TraiteCns},
    {"ECRAN;", TraiteEcran},
    {"PLANio;", TraitePlanIo},
    {"PLAN;", TraitePlan},
    {"RELOAD;", TraiteReload},
    {"ARRET_DEMANDE;", TraiteArretDemande},
    {"DISPLAY;", TraiteDisplay},
    {"NETIO;", TraiteNetio},
    {"ENREG;", TraiteEnreg},
}};

// True when the keyword stands somewhere on its own, not only inside the longer keywords that
// hold it ("NETIO;" inside "ALCAMNETIO;").
bool MotCleSeul(std::string_view texte, std::string_view motCle)
{
    // In "ALCAMNETIO;NETIO;", "NETIO;" is first found at 5, inside the longer keyword that starts
    // at 5 - 5 = 0; the next find, at 11, lies in no other keyword, so the result is true.
    for (std::size_t position = texte.find(motCle); position != std::string_view::npos;
         position = texte.find(motCle, position + 1)) {
        const bool dansUnAutre = std::any_of(MotsCles.begin(), MotsCles.end(), [&](const MotCleDispatch& autre) {
            const std::size_t decalage = autre.motCle.find(motCle);
            // Testing position >= decalage first keeps the unsigned subtraction from wrapping,
            // which would make substr throw.
            return autre.motCle != motCle && decalage != std::string_view::npos && position >= decalage
                && texte.substr(position - decalage, autre.motCle.size()) == autre.motCle;
        });
        if (!dansUnAutre)
            return true;
    }
    return false;
}

} // namespace

const std::array<MotCleDispatch, NombreMotsCles>& MotsClesDispatch()
{
    return MotsCles;
}

void AiguilleDatagramme(ContexteDispatch& contexte, std::string_view recu, std::string_view expediteur)
{
    Datagramme datagramme = FormeDatagramme(recu, expediteur);
    bool motCleTrouve = false;
    for (const auto& [motCle, traitement] : MotsCles) {
        if (datagramme.motsCles.find(motCle) == std::string_view::npos)
            continue;
        motCleTrouve = true;
        // Set anew before each handler. A keyword found only inside a longer one still runs its
        // handler, but with false here.
        contexte.SignaleForme(MotCleSeul(datagramme.motsCles, motCle));
        traitement(contexte, datagramme);
    }
    if (!motCleTrouve)
        contexte.NoteDatagrammeIgnore("ignor\xE9 : aucun mot-cl\xE9 connu");
    contexte.EcritNotesJournal(datagramme.texte);
}
