// The recorder command words taken from a pane record, and the stream request and endpoint of a
// pane's transport.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "viewer/live/commandes_enregistreur.h"
#include "viewer/live/decode/requete_flux.h"

namespace {

// Returns a pane with its values filled in but no request raised, so each test sees only the words
// it asks for.
std::unique_ptr<FicheVoie> VoieCamera()
{
    auto v = std::make_unique<FicheVoie>();
    std::strcpy(v->NomCamera, "CAMERA-DE-VINGT-CARS"); // 20 characters, the widest name
    v->CleCamera = 42;
    // A negative X beside positive values checks that the sign reaches the text.
    v->PtzX = -3, v->PtzY = 7, v->PtzH = 7, v->PtzW = 15;
    // Zero is a real preset number and must be written as such, not taken for a missing value.
    v->Preset = 0; // the first preset
    v->Ronde = 1;
    return v;
}

// One request to raise on a fresh pane, and the exact text it must produce.
struct CasMot {
    std::function<void(FicheVoie&)> demande;
    const char* texte;
};

TEST(CommandesEnregistreur, EachCameraWordLeavesWithItsTextAndIsCleared)
{
    // Letter case carries meaning in the ZOO words: the plain zoom requests send P and M, the
    // continuous ones p and m, with s to stop. Folding the case would mix them up.
    const CasMot cas[] = {
        {[](FicheVoie& v) { v.DemandeMvt = 1; }, "MVT;CAMERA-DE-VINGT-CARS;X=-3;Y=7;H=7;W=15;"},
        {[](FicheVoie& v) { v.DemandeStp = 1; }, "STP;CAMERA-DE-VINGT-CARS;"},
        {[](FicheVoie& v) { v.DemandeRonde = 1; }, "RND;CAMERA-DE-VINGT-CARS;1;"},
        {[](FicheVoie& v) { v.DemandePtz = 1; }, "PTZ;CAMERA-DE-VINGT-CARS;X=-3;Y=7;H=7;W=15;"},
        {[](FicheVoie& v) { v.DemandeZoomPlus = 1; }, "ZOO;CAMERA-DE-VINGT-CARS;P;"},
        {[](FicheVoie& v) { v.DemandeZoomMoins = 1; }, "ZOO;CAMERA-DE-VINGT-CARS;M;"},
        {[](FicheVoie& v) { v.DemandeSetPreset = 1; }, "SPR;CAMERA-DE-VINGT-CARS;0;"},
        {[](FicheVoie& v) { v.DemandeGotoPreset = 1; }, "GPR;CAMERA-DE-VINGT-CARS;0;"},
        {[](FicheVoie& v) { v.DemandeEnregistrementOui = 1; }, "ENR;CAMERA-DE-VINGT-CARS;OUI;"},
        {[](FicheVoie& v) { v.DemandeEnregistrementNon = 1; }, "ENR;CAMERA-DE-VINGT-CARS;NON;"},
        {[](FicheVoie& v) { v.DemandeVisuNormal = 1; }, "VISU;CAMERA-DE-VINGT-CARS;NORMAL;"},
        {[](FicheVoie& v) { v.DemandeVisuMasquer = 1; }, "VISU;CAMERA-DE-VINGT-CARS;MASQUER;"},
        {[](FicheVoie& v) { v.DemandeVisuMontrer = 1; }, "VISU;CAMERA-DE-VINGT-CARS;MONTRER;"},
        {[](FicheVoie& v) { v.DemandeZoomContinuPlus = 1; }, "ZOO;CAMERA-DE-VINGT-CARS;p;"},
        {[](FicheVoie& v) { v.DemandeZoomContinuMoins = 1; }, "ZOO;CAMERA-DE-VINGT-CARS;m;"},
        {[](FicheVoie& v) { v.DemandeZoomStop = 1; }, "ZOO;CAMERA-DE-VINGT-CARS;s;"},
    };
    for (const CasMot& c : cas) {
        auto v = VoieCamera();
        c.demande(*v);
        // Comparing the whole vector also proves that one request gives one word and nothing else.
        // The second call must find nothing, because taking a word clears its request.
        EXPECT_EQ(PrendMotsCamera(*v), std::vector<std::string>{c.texte});
        EXPECT_TRUE(PrendMotsCamera(*v).empty()) << c.texte << " is taken once";
    }
}

TEST(CommandesEnregistreur, EachInputOutputWordLeavesWithItsTextAndIsCleared)
{
    auto v = VoieCamera();
    std::strcpy(v->NomNetio, "NETIO-SALLE-SERVEURS");
    std::strcpy(v->NomBaxis, "BAXIS");
    // Only this word carries a value after the state. It is negative here so that its sign is
    // checked too.
    v->DemandeNetio = 1, v->SortieNetio = 3, v->EtatNetio = 1, v->ValeurNetio = -5;
    v->DemandeBaxis = 1, v->SortieBaxis = 2, v->EtatBaxis = 0;
    v->DemandeIO = 1, v->SortieIO = 4, v->EtatIO = 1;
    // No output number is set for this one, yet its text still has two fields after the key, both
    // 1.
    v->DemandeProjo = 1, v->EtatProjo = 1;
    v->DemandeIsin = 1, v->SortieIsin = 5, v->EtatIsin = 0;
    v->DemandeParkit = 1, v->SortieParkit = 6, v->EtatParkit = 1;
    v->DemandeZelIO = 1, v->SortieZelIO = 7, v->EtatZelIO = 0;
    // The texts are paired by index with MotsIOConnectes, so they must keep its order, and a word
    // added there needs its text here. The first two name their device; the others give the camera
    // key, 42.
    const char* textes[] = {"CMD_NETIO;NETIO-SALLE-SERVEURS;3;1;-5;", "CMD_BAXIS;BAXIS;2;0;", "CMD_IO;42;4;1;",
                            "CMD_PROJO;42;1;1;",    "CMD_ISIN_IO;42;5;0;", "CMD_PARKIT_IO;42;6;1;",
                            "CMD_ZEL_IO;42;7;0;"};
    // All seven requests are pending before the loop starts, so each call must take its own word
    // and leave the rest for later turns.
    for (std::size_t i = 0; i < std::size(MotsIOConnectes); ++i) {
        EXPECT_EQ(PrendMotIO(*v, MotsIOConnectes[i]), textes[i]);
        EXPECT_EQ(PrendMotIO(*v, MotsIOConnectes[i]), std::nullopt) << textes[i];
    }
    // Two outputs share one function, which hands out one word a call, output 1 first. Output 2 is
    // asked for with state 0, which is still a command and must be sent.
    v->DemandeNodix1 = 1, v->EtatNodix1 = 1, v->DemandeNodix2 = 1, v->EtatNodix2 = 0;
    EXPECT_EQ(PrendNodix(*v), "CMD_NODIX_IO;1;1;");
    EXPECT_EQ(PrendNodix(*v), "CMD_NODIX_IO;2;0;");
    EXPECT_EQ(PrendNodix(*v), std::nullopt);
}

TEST(CommandesEnregistreur, OneCycleTakesMoveOrStopThePatrolAndTheFirstOfTheChain)
{
    auto v = VoieCamera();
    // Five requests at once, more than one cycle may send: move and stop compete for one place,
    // zoom and preset for another, and the patrol has its own.
    v->DemandeZoomPlus = 1, v->DemandeGotoPreset = 1, v->DemandeMvt = 1, v->DemandeStp = 1, v->DemandeRonde = 1;
    EXPECT_EQ(PrendMotsCamera(*v), (std::vector<std::string>{"MVT;CAMERA-DE-VINGT-CARS;X=-3;Y=7;H=7;W=15;",
                                                              "RND;CAMERA-DE-VINGT-CARS;1;",
                                                              "ZOO;CAMERA-DE-VINGT-CARS;P;"}));
    // The requests passed over in the first cycle were kept, not dropped, so stop and the preset
    // leave now.
    EXPECT_EQ(PrendMotsCamera(*v), (std::vector<std::string>{"STP;CAMERA-DE-VINGT-CARS;", "GPR;CAMERA-DE-VINGT-CARS;0;"}));
    EXPECT_TRUE(PrendMotsCamera(*v).empty());
}

// Mosaic size and slow link affect only the request text; the multi-site mode and the address form
// affect only the endpoint. Each row checks both halves.
struct CasRequete {
    int32_t voiesMosaique;
    bool lente;
    bool multiSites;
    const char* adresse;
    const char* requete;
    int32_t port;
    bool parNom;
};

TEST(RequeteFlux, RequestAndEndpointByMosaicLinkModeAndAddressForm)
{
    const char* nomLong = "UNE-CAMERA-AU-NOM-TRES-LONG"; // cut to 20 in every form
    // YNC needs a single pane and a fast link: the third row has one pane but a slow link, and
    // goes back to XNC with ADSL added. Multi-site mode picks port 7001, otherwise 6000. An
    // address is taken as a name unless four numbers can be read from it, so 10.0.0 is a name and
    // 10.0.0.5.7 is not.
    const CasRequete cas[] = {
        {16, false, false, "10.0.0.5", "XNC;UNE-CAMERA-AU-NOM-TR;", 6000, false},
        {1, false, false, "10.0.0.5", "YNC;UNE-CAMERA-AU-NOM-TR;", 6000, false},
        {1, true, false, "10.0.0.5", "XNC;UNE-CAMERA-AU-NOM-TR;ADSL", 6000, false},
        {4, true, true, "10.0.0.5", "XNC;UNE-CAMERA-AU-NOM-TR;ADSL", 7001, false},
        {4, false, true, "enregistreur.site", "XNC;UNE-CAMERA-AU-NOM-TR;", 7001, true},
        {4, false, false, "enregistreur.site", "XNC;UNE-CAMERA-AU-NOM-TR;", 6000, true},
        {4, false, false, "10.0.0", "XNC;UNE-CAMERA-AU-NOM-TR;", 6000, true},
        {4, false, false, "10.0.0.5.7", "XNC;UNE-CAMERA-AU-NOM-TR;", 6000, false}, // four numbers read
    };
    for (const CasRequete& c : cas) {
        EXPECT_EQ(RequeteFlux(nomLong, c.lente, c.voiesMosaique), c.requete);
        const PointConnexion p = ChoisitPointConnexion(c.multiSites, c.adresse, 7001, 6000);
        // The address comes back unchanged even when it is a name; only the parNom flag says that
        // it still has to be resolved.
        EXPECT_EQ(p.adresse, c.adresse);
        EXPECT_EQ(p.port, c.port) << c.adresse;
        EXPECT_EQ(p.parNom, c.parNom) << c.adresse;
    }
}

} // namespace
