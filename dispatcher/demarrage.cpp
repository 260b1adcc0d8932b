/*
 * Starts the dispatcher and runs it to its end. The message ids are registered first, then the
 * state is filled, the listener and the bus endpoint are opened, and the loop takes over. The
 * objects are locals of ExecuteDispatcheur and are passed on by reference, so they must stay alive
 * until the loop returns.
 */
#include "dispatcher/demarrage.h"

#include <cstdio>
#include <random>

#include "dispatcher/boucle_dispatch.h"
#include "dispatcher/sites_dispatch.h"
#include "dispatcher/tables_dispatch.h"
#include "platform/folders.h"

namespace {

class DiffuseurBus : public Diffuseur {
public:
    explicit DiffuseurBus(zr8::bus::Bus& bus) : bus_(bus) {}
    void DiffuseMessage(uint32_t id, uint32_t wParam, uint32_t lParam) override { bus_.post(id, wParam, lParam); }

private:
    zr8::bus::Bus& bus_;
};

void Trace(const std::string& ligne)
{
    std::fprintf(stderr, "zr8_dis: %s\n", ligne.c_str());
}

EtatDispatch PrepareEtat(bool multiSites)
{
    EtatDispatch etat;
    etat.ModeMultiSites = multiSites;
    etat.DossierProgramme = zr8::programFolder();
    etat.DossierDonnees = etat.DossierProgramme / "DONNEES";
    // The site list is read before ConstruitTablesDispatch receives the state; in single-site mode
    // it stays empty.
    if (multiSites)
        etat.SitesDispatch = LitSitesDispatch(etat.DossierDonnees / "sites_v2.ini");
    return etat;
}

} // namespace

bool ModeMultiSitesDemande(const std::vector<std::string>& arguments)
{
    std::string ligne;
    // The space after each word keeps "MUL" and "TI" from joining into a match, while "/MULTI"
    // does match.
    for (const auto& argument : arguments)
        ligne += argument + " ";
    return ligne.find("MULTI") != std::string::npos;
}

int ExecuteDispatcheur(const std::vector<std::string>& arguments)
{
    bool multiSites = ModeMultiSitesDemande(arguments);
    zr8::bus::Options options;
    options.trace = Trace;
    zr8::bus::Bus bus(TableSecoursBus(CopieTableMessages::Dispatcheur), options);
    IdsMessages ids = EnregistreMessages(bus, CopieTableMessages::Dispatcheur);

    EtatDispatch etat = PrepareEtat(multiSites);
    EcouteUdp ecoute;
    // No port, or a port that cannot be listened on: the dispatcher runs on and relays nothing.
    if (int32_t port = ConstruitTablesDispatch(etat); port > 0 && !ecoute.Ouvre(port))
        Trace("ecoute impossible sur le port " + std::to_string(port));
    // A failure here is traced and the start goes on to the loop.
    if (!bus.openEndpoint())
        Trace(bus.error());

    DiffuseurBus diffuseur(bus);
    ContexteDispatch contexte(etat, diffuseur, ids, zr8::clock(), std::random_device{}());
    ExecuteBoucleDispatch(contexte, ecoute, bus, ids);
    return 0;
}
