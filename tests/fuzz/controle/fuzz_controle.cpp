// libFuzzer target over the recorder's replies on the control connection, read by the viewer's
// playback queries over real TCP on loopback: the first byte picks the query (and the slow
// link), the second the size of the writes the reply is cut into; the rest is the reply. The
// answers must stay in their ranges and a listing must hold the reply's bytes (without the end
// marker that ends a motion-lines listing).
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "libs/recordings/fin_transfert.h"
#include "tests/support/fuzz/enregistreur_fuzz.h"
#include "viewer/base/enregistreur/requetes_magneto.h"

using zr8::fuzz::Verifie;

namespace {

zr8::fuzz::EnregistreurFuzz* enregistreur = nullptr;
const JourCamera Jour{"D:\\ZR8\\CAM1", "14-12-2026"};

std::string Contenu(const FichierTransfert& f)
{
    std::ifstream in(f.Chemin(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

template <typename Drapeaux> void VerifieDrapeaux(const Drapeaux& d, std::string_view reponse)
{
    const std::string_view texte = reponse.substr(0, reponse.find('\0'));
    for (std::size_t i = 0; i < d.evenement.size(); ++i) {
        Verifie(!(d.evenement[i] && d.enregistrement[i]));
        Verifie(!d.evenement[i] || (texte.size() >= d.evenement.size() && texte[i] == '2'));
    }
}

void Interroge(ConnexionControle& c, int genre, std::string_view reponse)
{
    FichierTransfert liste;
    switch (genre) {
    case 0:
        Verifie(AlarmesHeure(c, Jour, 10, 1) >= 0 && AlarmesHeure(c, Jour, 10, 1) <= Mouvement);
        break;
    case 1:
        VerifieDrapeaux(Alarmes24Heures(c, Jour, 1), reponse);
        break;
    case 2:
        VerifieDrapeaux(AlarmesMinutes(c, Jour, 10, 1, true), reponse);
        break;
    case 3: {
        const int etat = AlarmeMinute(c, Jour, 10, 5, 1, true);
        Verifie(etat >= RienEnregistre && etat <= Visage);
        break;
    }
    case 4:
        DensiteMinute(c, Jour, 10, 5);
        PlaqueMinute(c, Jour, 10, 5, "AB-123-CD");
        break;
    case 5:
        if (AlarmesJournee(c, Jour, 1, "CAM1", liste) == 0)
            Verifie(std::string_view(reponse).starts_with(Contenu(liste)));
        break;
    default:
        if (DemandeRecapCrd(c, "CAM1", Jour.date, 10, 5, liste) == 0)
            Verifie(Contenu(liste).size() <= reponse.size());
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string dossier = zr8::fuzz::DossierNeuf("fuzz_controle").string();
    setenv("ZR8_ROOT", dossier.c_str(), 1);
    setenv("ZR8_RUNTIME_DIR", (dossier + "/run").c_str(), 1);
    enregistreur = new zr8::fuzz::EnregistreurFuzz();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string reponse(reinterpret_cast<const char*>(data) + 2, size - 2);
    const int genre = (data[0] & 0x7F) % 7;
    // Query 0 asks twice: the second reply follows what a long first one left behind. The
    // recorder closes after its last reply, so that a listing ends without waiting for silence.
    enregistreur->Repond(genre == 0 ? std::vector<std::string>{reponse, reponse} : std::vector<std::string>{reponse},
                         1 + data[1] % 128 * 64);
    ReglagesControle r;
    r.liaisonLente = data[0] & 0x80;
    r.attenteReponseMs = 200;
    r.attenteLenteMs = 1;
    r.attenteLenteMaxMs = 300;
    r.silenceListeMs = 300;
    ConnexionControle c(r);
    if (c.Ouvre("127.0.0.1", enregistreur->Port()) != 0)
        return 0;
    Interroge(c, genre, reponse);
    c.Ferme();
    return 0;
}
