/*
 * Corrects one recorder record: its id follows the slot, a record without a label gets a set of
 * starting values, and then the addresses, storage limits and ports go through the shared rules.
 * The label has to be tested before it is filled, since its absence is what triggers the starting
 * values. Those values are written before the range checks, which therefore see them too.
 */
#include "libs/store/corrections/corrections.h"
#include "libs/store/corrections/regles.h"

using namespace corrections;

namespace {

// Settings a recorder record without a label gets, as a new recorder does.
void valeursPremierUsage(ParametresEnregistreur& r)
{
    r.FixeTransfertFichiersMinute(1);
    r.FixeQualiteWebMoyenne(1);
    r.FixeRedemarrageAlerteDisque(1);
    r.FixeAccesAnonyme(1);
    r.FixeBasculeQualiteDoubleClic(1);
    r.FixeReglageDistant(1);
    r.FixeEspaceDisqueMini(10);
}

bool corrigePorts(ParametresEnregistreur& r)
{
    using R = ParametresEnregistreur;
    bool c = false;
    c |= port(r, R::ChampPortFtp, 21);
    c |= port(r, R::ChampPortWebHttp, 80);
    c |= port(r, R::ChampPortWebHttps, 443);
    c |= port(r, R::ChampPortRedistributionVideo, 6000);
    c |= port(r, R::ChampPortAlarmeMonitoring, 6666);
    c |= port(r, R::ChampPortGestionAlarmes, 6003);
    c |= port(r, R::ChampPortAlarmeEsReseau, 70);
    c |= port(r, R::ChampPortAlarmeCamera, 7001);
    c |= port(r, R::ChampPortAlarmeConfiguration, 8000);
    c |= port(r, R::ChampPortCaisseLeo, 9000);
    c |= port(r, R::ChampPortCaisseOmc, 9002);
    c |= port(r, R::ChampPortCaisseStrator, 9004);
    c |= port(r, R::ChampPortDetectionSimplifiee, 9700);
    c |= port(r, R::ChampPortCapteurs, 9900);
    // 0 and below mean "no plate engine" and stay.
    c |= borne(r, R::ChampPortMoteurPlaques, 0, SansMinimum, PortMax);
    c |= port(r, R::ChampPortControleAcces, 9001);
    c |= port(r, R::ChampPortMesures, 9003);
    c |= port(r, R::ChampPortRecoFaces, 9005);
    return c;
}

} // namespace

bool CorrigeEnregistreur(ParametresEnregistreur& r, int32_t index, const std::string& adresseIpLocale)
{
    using R = ParametresEnregistreur;
    // Ids start at 1: slot 0 holds id 1.
    if (r.Id() != index + 1)
        r.FixeId(index + 1); // not a change of the configuration
    bool c = borne(r, R::ChampNbVoies, 120, 1, 120);
    if (r.Libelle().empty()) {
        // Once the label is stored, later loads skip this block, so settings changed since then
        // are not overwritten.
        r.FixeLibelle("Enregistreur");
        valeursPremierUsage(r);
        c = true;
    }
    // An empty local address changes nothing here, and the field stays empty.
    c |= texteParDefaut(r, R::ChampAdresseServeur, adresseIpLocale);
    c |= texteParDefaut(r, R::ChampAdresseGestionAlarmes, adresseIpLocale);
    if (r.Constante90() != 90) {
        r.FixeConstante90(90);
        c = true;
    }
    c |= texteParDefaut(r, R::ChampRepertoireStockage, "c:\\stockage");
    // Must run before the range check, which would turn 0 into 7 instead of 30. After both, 0
    // gives 30, -3 gives 7 and 120 gives 90.
    c |= remplace(r, R::ChampNbJoursStockageDefaut, 0, 30);
    c |= borne(r, R::ChampNbJoursStockageDefaut, 7, 1, 90);
    c |= borne(r, R::ChampEspaceDisqueMini, 10, 0, 90);
    c |= corrigePorts(r);
    // The default is the maximum, so a size that is too small jumps to the top: 50 becomes 100000,
    // not 100.
    c |= borne(r, R::ChampTailleMaxJournalKo, 100000, 100, 100000);
    return c;
}
