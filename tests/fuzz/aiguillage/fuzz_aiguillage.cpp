// libFuzzer target over the routing of one datagram: the first byte picks the sender (a known
// site or not) and the mode (single or multi-site), the rest is the datagram. The program folder
// starts empty but for DONNEES each time; the handlers write their hand-off files only there.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "dispatcher/aiguillage.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fuzz/fuzz_commun.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Expediteurs[] = {"127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.30"};

using zr8::fuzz::Verifie;

class DiffuseurMuet : public Diffuseur {
public:
    void DiffuseMessage(uint32_t, uint32_t, uint32_t) override {}
};

// A folder of its own holding the program folder alone: any other entry there was written
// outside the program folder.
const fs::path& Racine()
{
    static const fs::path racine = zr8::fuzz::DossierNeuf("fuzz_aiguillage");
    return racine;
}

EtatDispatch EtatNeuf(bool multiSites)
{
    EtatDispatch etat;
    etat.ModeMultiSites = multiSites;
    etat.DossierProgramme = Racine() / "prog";
    etat.DossierDonnees = etat.DossierProgramme / "DONNEES";
    fs::remove_all(etat.DossierProgramme);
    fs::create_directories(etat.DossierDonnees);
    etat.CamerasDispatch = {{"Entree", 3}, {"Parking", 7}, {"Zero", 0}};
    etat.PlansDispatch = {{{"Parking"}, {}, 1}, {{"Entree"}, {"PORTE-2"}, 2}};
    etat.SitesDispatch = {{"NORD", "127.0.0.2"}, {"SUD", "127.0.0.3"}};
    return etat;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 5)
        return 0;
    static const IdsMessages ids =
        EnregistreMessages([](std::string_view, uint32_t) { return 0u; }, CopieTableMessages::Dispatcheur);
    EtatDispatch etat = EtatNeuf((data[0] & 0x80) != 0);
    DiffuseurMuet diffuseur;
    zr8::test::FakeClock horloge;
    ContexteDispatch contexte(etat, diffuseur, ids, horloge, data[0]);
    const std::string_view recu(reinterpret_cast<const char*>(data) + 1, size - 1);
    AiguilleDatagramme(contexte, recu, Expediteurs[data[0] % std::size(Expediteurs)]);
    for (const auto& entree : fs::directory_iterator(Racine()))
        Verifie(entree.path().filename() == "prog");
    return 0;
}
