// libFuzzer target over what the points-of-sale and access-control searches read from files and
// from the recorder: the first byte picks the parser, the rest is the bytes. Checks that every
// field stays within its width and every line reads back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "viewer/search/lignes_acces.h"
#include "viewer/search/tickets_caisse.h"

namespace {

void Verifie(bool condition)
{
    if (!condition)
        std::abort();
}

void Tickets(std::string_view octets, GenreCaisse genre)
{
    FiltresCaisse f;
    if (octets.size() > 4) {
        f.Operation = std::string(octets.substr(0, 4));
        f.Libre = std::string(octets.substr(2, 2));
    }
    for (const FiltresCaisse& filtres : {FiltresCaisse{}, f})
        for (const TicketTrouve& t : AnalyseTickets(octets, genre, 1, filtres)) {
            Verifie(t.Seconde >= -99 && t.Seconde <= 999); // six characters read like atol, over 1000
            Verifie(t.Partie.size() <= 50);
            const auto lue = AnalyseLigneCaisse(LigneCaisse("14/12/2026", "10", "05", t.Seconde, "C", "CAM", t.Partie));
            Verifie(lue && lue->Ligne.Camera == "CAM");
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string octets(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 6) {
    case 0:
        Tickets(octets, GenreCaisse::Leo);
        break;
    case 1:
        Tickets(octets, GenreCaisse::Strator);
        break;
    case 2:
        for (const BlocRecap& b : DecoupeBlocs(octets)) {
            Verifie(b.Horodatage.size() == 16);
            Tickets(b.Donnees, GenreCaisse::Leo);
        }
        break;
    case 3:
        for (const LigneAcces& l : AnalyseLignesAcces(octets)) {
            Verifie(l.Acces.size() <= 20 && l.Champ2.size() <= 40 && l.Champ3.size() <= 40);
            AnalyseLigneAcces(LigneResultatAcces("14/12/2026", "10", "06", l, "CAM"));
        }
        break;
    case 4:
        for (const OperationCaisse& o : LitOperationsLeo(octets))
            Verifie(o.Code.size() == 4 && o.Libelle.size() <= 50);
        Verifie(LitOperationsStrator(octets).size() <= MaxOperationsCaisse);
        break;
    default:
        for (const std::string& v : LitVendeurs(octets))
            Verifie(v.size() <= 30);
        AnalyseLigneCaisse(octets);
        AnalyseLigneAcces(octets);
        break;
    }
    return 0;
}
