/*
 * Fills the tables of Tables() from their parameter files and reports whether each read went
 * without error. Tables of many records go through charge, which reads, checks, counts, sorts and
 * journals. The recorder, transmitter and monitoring tables go through chargeUnique, which makes a
 * record in slot 0 when the read accepted none. Both set the count only after the read and its
 * checks, so a check that looks at its own table's count finds 0.
 */
#include "libs/store/tables/chargeurs.h"

#include <exception>

#include "libs/store/tables/controles_chargement.h"
#include "libs/store/tables/lecture_table.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tris.h"

namespace fs = std::filesystem;
using zr8::BilanLecture;

namespace {

// Hands the table to litTable as raw bytes: the start of slot 0, the record size and the capacity
// C. The records must therefore lie back to back in memory with the same layout as in the file.
template <class R, std::size_t C>
BilanLecture litDans(std::array<R, C>& t, FichierParametres f, const fs::path& rep, const ControleEnregistrement& controle,
                     const zr8::FiltreEnregistrement& filtre = {})
{
    return zr8::litTable(rep / TextesDe(f).fichier, {t[0].octets(), sizeof(R), C}, filtre, controle);
}

// Load, count, sort, journal: the steps shared by the tables of many records.
template <class R, std::size_t C>
bool charge(std::array<R, C>& t, int32_t& nb, FichierParametres f, const fs::path& rep,
            const ControleEnregistrement& controle, void (*trie)(), const zr8::FiltreEnregistrement& filtre = {})
{
    // Reset before the read, so that the checks run by litTable do not see the count of a previous
    // load.
    nb = 0;
    const BilanLecture bilan = litDans(t, f, rep, controle, filtre);
    nb = int32_t(bilan.acceptes);
    // The sort takes no argument, so whatever it needs of the count it must find in Tables(),
    // already set. It runs after a failed read too, on the records that were accepted.
    if (trie)
        trie();
    // A false result does not empty the table: records accepted before the error stay counted.
    return zr8::journaliseChargement(TextesDe(f), bilan, C);
}

// A single-record file that held no record: the record is made in slot 0 from what the slot
// holds, then counted.
template <class Creation> void creeSiAucun(BilanLecture& bilan, Creation creation)
{
    // A count of 0 has several causes: no file, a failed open, a file shorter than one record, or
    // a check that threw on slot 0. In that last case the slot still holds the record read from
    // the file and the creation works on it. Errors already noted in the outcome stay there.
    if (bilan.acceptes != 0)
        return;
    try {
        creation();
    } catch (const std::exception&) {
        // The failure is noted but the record is counted all the same, so the callers find one
        // record in slot 0.
        bilan.exception = true;
    }
    bilan.acceptes = 1;
}

// Calling an empty std::function throws std::bad_function_call, which creeSiAucun would record as
// a failed creation; hence the test.
void controle0(const ControleEnregistrement& controle)
{
    if (controle)
        controle(0);
}

// The creation receives the check as an argument because each table places it differently around
// the setting of the id.
template <class R, std::size_t C, class Creation>
bool chargeUnique(std::array<R, C>& t, int32_t& nb, FichierParametres f, const fs::path& rep,
                  const ControleEnregistrement& controle, Creation creation)
{
    nb = 0;
    BilanLecture bilan = litDans(t, f, rep, controle);
    creeSiAucun(bilan, [&] { creation(t[0], controle); });
    nb = int32_t(bilan.acceptes);
    return zr8::journaliseChargement(TextesDe(f), bilan, C);
}

} // namespace

bool ChargeParametresEnregistreurs(const fs::path& rep)
{
    return chargeUnique(Tables().ParametresEnregistreurs, Tables().NbEnregistreurs, FichierParametres::Enregistreurs,
                        rep, ControlesChargement().Enregistreur,
                        [](ParametresEnregistreur& r, const ControleEnregistrement& controle) {
                            // Here the check runs first and the id is set after it, so the id ends
                            // as 1 whatever the check wrote. If the check throws, the id is not
                            // set.
                            controle0(controle);
                            r.FixeId(1);
                        });
}

bool ChargeParametresTransmetteurs(const fs::path& rep)
{
    return chargeUnique(Tables().ParametresTransmetteurs, Tables().NbTransmetteurs, FichierParametres::Transmetteurs,
                        rep, ControlesChargement().Transmetteur,
                        [](ParametresTransmetteur& r, const ControleEnregistrement& controle) {
                            // The reverse of the recorder: the id is set first, so the check sees
                            // it and has the last word on the record.
                            r.FixeId(1);
                            controle0(controle);
                        });
}

bool ChargeParametresMonitoring(const fs::path& rep)
{
    bool ok = chargeUnique(Tables().ParametresMonitorings, Tables().NbMonitorings, FichierParametres::Monitorings, rep,
                           ControlesChargement().Monitoring,
                           [](ParametresMonitoring& r, const ControleEnregistrement& controle) {
                               // Computed while NbMonitorings is still 0, since chargeUnique sets
                               // the count after the creation. The id must be in place before the
                               // check runs.
                               r.FixeId(CalculeIdMaxMonitorings() + 1);
                               controle0(controle);
                           });
    // chargeUnique has no sort step, so the screens are sorted here, with at least one monitoring
    // record counted and whether or not the load succeeded.
    TrieEcrans();
    return ok;
}

bool ChargeParametresCameras(const fs::path& rep)
{
    return charge(Tables().ParametresCameras, Tables().NbCameras, FichierParametres::Cameras, rep,
                  ControlesChargement().Camera, TrieCameras,
                  [](const uint8_t* r) { return zr8::lisEntier32(r + ParametresCamera::ChampId.offset) > 0; });
}

bool ChargeParametresFeries(const fs::path& rep)
{
    int32_t sansCompte = 0; // the 20 holidays are always in use
    // charge needs somewhere to write its count, and this local takes it. No sort is given, so
    // each holiday keeps the slot of its place in the file.
    return charge(Tables().ParametresFeries, sansCompte, FichierParametres::Feries, rep, ControlesChargement().Ferie,
                  nullptr);
}

bool ChargeParametresPlans(const fs::path& rep)
{
    return charge(Tables().ParametresPlans, Tables().NbPlans, FichierParametres::Plans, rep, ControlesChargement().Plan,
                  TriePlans);
}

bool ChargeParametresAlarmes(const fs::path& rep)
{
    return charge(Tables().ParametresAlarmes, Tables().NbAlarmes, FichierParametres::Alarmes, rep,
                  ControlesChargement().Alarme, TrieAlarmes);
}

bool ChargeParametresUtilisateurs(const fs::path& rep)
{
    return charge(Tables().ParametresUtilisateurs, Tables().NbUtilisateurs, FichierParametres::Utilisateurs, rep,
                  ControlesChargement().Utilisateur, TrieUtilisateurs);
}

bool ChargeParametresDestinataires(const fs::path& rep)
{
    return charge(Tables().ParametresDestinataires, Tables().NbDestinataires, FichierParametres::Destinataires, rep,
                  ControlesChargement().Destinataire, TrieDestinataires);
}

bool ChargeParametresPeripheriques(const fs::path& rep)
{
    return charge(Tables().ParametresPeripheriques, Tables().NbPeripheriques, FichierParametres::Peripheriques, rep,
                  ControlesChargement().Peripherique, TriePeripheriques);
}

bool ChargeParametresCaisses(const fs::path& rep)
{
    return charge(Tables().ParametresCaisses, Tables().NbCaisses, FichierParametres::Caisses, rep,
                  ControlesChargement().Caisse, TrieCaisses);
}

bool ChargeParametresPlaques(const fs::path& rep)
{
    TablesParametres& t = Tables();
    const bool ok = charge(t.ParametresPlaques, t.NbPlaques, FichierParametres::Plaques, rep,
                           ControlesChargement().Plaque, TriePlaques);
    // Copied after the checks and the sort, so a correction made at load is in both and
    // PlaquesChangees, given this copy, does not take it for an edit. Only the counted records are
    // copied, not the empty slots.
    t.PlaquesChargees.assign(t.ParametresPlaques.begin(), t.ParametresPlaques.begin() + t.NbPlaques);
    return ok;
}

bool ChargeParametresAcces(const fs::path& rep)
{
    return charge(Tables().ParametresControlesAcces, Tables().NbAcces, FichierParametres::Acces, rep,
                  ControlesChargement().Acces, TrieAcces);
}

bool ChargeParametresMesures(const fs::path& rep)
{
    return charge(Tables().ParametresMesures, Tables().NbMesures, FichierParametres::Mesures, rep,
                  ControlesChargement().Mesure, TrieMesures);
}

bool ChargeParametresRecoFaces(const fs::path& rep)
{
    return charge(Tables().ParametresRecoFaces, Tables().NbRecoFaces, FichierParametres::RecoFaces, rep,
                  ControlesChargement().RecoFace, TrieRecoFaces);
}

bool ChargeParametresTelecommandes(const fs::path& rep)
{
    return charge(Tables().ParametresTelecommandes, Tables().NbTelecommandes, FichierParametres::Telecommandes, rep,
                  ControlesChargement().Telecommande, TrieTelecommandes);
}

ChargeurParametres ChargeurDe(FichierParametres f)
{
    // The enumerator's value is the index, so the order here must follow FichierParametres, and a
    // new file needs its loader at the matching place. Default arguments do not pass through a
    // function pointer: callers of the result must give the folder.
    static constexpr ChargeurParametres Chargeurs[] = {
        ChargeParametresEnregistreurs, ChargeParametresCameras,       ChargeParametresPlans,
        ChargeParametresTransmetteurs, ChargeParametresAlarmes,       ChargeParametresUtilisateurs,
        ChargeParametresFeries,        ChargeParametresDestinataires, ChargeParametresPeripheriques,
        ChargeParametresMonitoring,    ChargeParametresCaisses,       ChargeParametresPlaques,
        ChargeParametresAcces,         ChargeParametresMesures,       ChargeParametresRecoFaces,
        ChargeParametresTelecommandes};
    return Chargeurs[static_cast<std::size_t>(f)];
}
