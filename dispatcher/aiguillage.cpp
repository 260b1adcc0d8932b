#include "dispatcher/aiguillage.h"

namespace {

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

} // namespace

const std::array<MotCleDispatch, NombreMotsCles>& MotsClesDispatch()
{
    return MotsCles;
}

void AiguilleDatagramme(ContexteDispatch& contexte, std::string_view recu, std::string_view expediteur)
{
    Datagramme datagramme = FormeDatagramme(recu, expediteur);
    for (const auto& [motCle, traitement] : MotsCles)
        if (datagramme.texte.find(motCle) != std::string_view::npos)
            traitement(contexte, datagramme);
    contexte.EcritNotesJournal();
}
