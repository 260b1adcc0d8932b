/*
 * Parses the text formats around register tickets and builds the result lines shown for them.
 * AnalyseTickets walks length-prefixed records, passes each one to the matcher of its register
 * kind and keeps those that satisfy the filters. LigneCaisse writes a hit as fixed-width text and
 * AnalyseLigneCaisse reads the fields back by position, so the two must change together.
 * DecoupeBlocs cuts a summary reply into minutes, and the remaining functions load the operation
 * and seller lists. The parsers keep no state between calls.
 */
#include "viewer/search/tickets_caisse.h"

#include <algorithm>

#include "platform/fichier_octets.h"
#include "platform/numbers.h"
#include "platform/texte_formate.h"

namespace {

constexpr std::string_view MarqueurBloc = "##!!##";
constexpr std::size_t TailleHorodatage = 16;
// Two 6-digit fields, the milliseconds and the text length; the length does not include these 12
// characters.
constexpr std::size_t TailleEnteteTicket = 12;
constexpr std::size_t TailleLigneLeo = 499;
constexpr std::size_t TailleLigneVendeur = 99;
constexpr std::size_t TailleLibelle = 50;
constexpr std::size_t TailleVendeur = 30;

// The lines of a text, each with its LF when it has one.
std::vector<std::string_view> LignesBrutes(std::string_view contenu)
{
    std::vector<std::string_view> lignes;
    while (!contenu.empty()) {
        const std::size_t lf = contenu.find('\n');
        // The LF stays in the line because LitOperationsLeo may need it as the end of a label. A
        // last line without LF is kept too.
        const std::size_t fin = lf == std::string_view::npos ? contenu.size() : lf + 1;
        lignes.push_back(contenu.substr(0, fin));
        contenu.remove_prefix(fin);
    }
    return lignes;
}

std::string_view SansFinDeLigne(std::string_view ligne)
{
    while (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r'))
        ligne.remove_suffix(1);
    return ligne;
}

bool Contient(std::string_view texte, const std::optional<std::string>& cle)
{
    // A filter that is not set lets every text through; one that is set needs an exact,
    // case-sensitive occurrence.
    return !cle || texte.find(*cle) != std::string_view::npos;
}

// The field between the second and the third ";" of the record, empty without three.
std::string_view ChampOperation(std::string_view enregistrement)
{
    std::size_t debut = std::string_view::npos, pos = 0;
    for (int n = 0; n < 3; ++n) {
        const std::size_t p = enregistrement.find(';', pos);
        if (p == std::string_view::npos)
            return {};
        // In "a;b;VENTE;x" the second separator sets the start and the third ends the field,
        // giving "VENTE".
        if (n == 1)
            debut = p + 1;
        if (n == 2)
            return enregistrement.substr(debut, std::min(p - debut, TailleLibelle));
        pos = p + 1;
    }
    return {};
}

// Works on fixed columns of the text after the header: register code in 0 to 5, operation code in
// 15 to 18, displayed part from 20. The caller must supply at least 20 characters, since substr
// throws when its start lies past the end.
std::optional<TicketTrouve> TicketLeo(std::string_view texte, int seconde, int32_t code, const FiltresCaisse& f)
{
    if (zr8::atol32(texte.substr(0, 6)) != code)
        return std::nullopt;
    if (f.Operation && texte.substr(15, 4) != *f.Operation)
        return std::nullopt;
    // The seller and free-text keys are looked for in the first 300 characters only.
    const std::string_view debut = texte.substr(0, 300);
    if (!Contient(debut, f.Vendeur) || !Contient(debut, f.Libre))
        return std::nullopt;
    return TicketTrouve{seconde, std::string(texte.substr(20, 50))};
}

// Takes the whole record, header included: the operation field is found by counting semicolons
// from its first byte, while the seller and free-text keys are searched after the header.
std::optional<TicketTrouve> TicketStrator(std::string_view enregistrement, int seconde, const FiltresCaisse& f)
{
    const std::string_view operation = ChampOperation(enregistrement);
    const std::string_view texte = enregistrement.substr(TailleEnteteTicket);
    if (f.Operation && operation.find(*f.Operation) == std::string_view::npos)
        return std::nullopt;
    if (!Contient(texte, f.Vendeur) || !Contient(texte, f.Libre))
        return std::nullopt;
    return TicketTrouve{seconde, std::string(operation.substr(0, 20))};
}

} // namespace

std::vector<OperationCaisse> LitOperationsStrator(std::string_view contenu)
{
    std::vector<OperationCaisse> r;
    for (std::string_view ligne : LignesBrutes(contenu)) {
        ligne = SansFinDeLigne(ligne);
        if (ligne.empty())
            continue;
        if (static_cast<int>(r.size()) >= MaxOperationsCaisse)
            break;
        // Numbered by kept entries, so blank lines leave no gap: the second non-empty line is
        // "0002" even when a blank line precedes it.
        r.push_back({zr8::formatText("%04d", static_cast<int>(r.size()) + 1), std::string(ligne.substr(0, TailleLibelle))});
    }
    return r;
}

std::vector<OperationCaisse> LitOperationsLeo(std::string_view contenu)
{
    std::vector<OperationCaisse> r;
    for (std::string_view ligne : LignesBrutes(contenu)) {
        if (static_cast<int>(r.size()) >= MaxOperationsCaisse)
            break;
        ligne = ligne.substr(0, TailleLigneLeo);
        const std::size_t tab1 = ligne.find('\t');
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : ligne.find('\t', tab1 + 1);
        // The missing-tab test must come first, as the subtraction means nothing without both
        // positions. Tabs at 3 and 8 enclose the 4 characters required.
        if (tab2 == std::string_view::npos || tab2 - tab1 - 1 != 4)
            continue;
        const std::string_view reste = ligne.substr(tab2 + 1);
        // The end is sought in order: TAB, then CR, then LF. A label with none of them, such as
        // one cut by the 499-character limit, is dropped.
        std::size_t fin = reste.find('\t');
        if (fin == std::string_view::npos)
            fin = reste.find('\r');
        if (fin == std::string_view::npos)
            fin = reste.find('\n');
        if (fin == std::string_view::npos)
            continue;
        r.push_back({std::string(ligne.substr(tab1 + 1, 4)), std::string(reste.substr(0, std::min(fin, TailleLibelle)))});
    }
    return r;
}

std::vector<std::string> LitVendeurs(std::string_view contenu)
{
    std::vector<std::string> r;
    for (std::string_view ligne : LignesBrutes(contenu)) {
        ligne = SansFinDeLigne(ligne.substr(0, TailleLigneVendeur));
        const std::size_t tab1 = ligne.find('\t');
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : ligne.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos)
            continue;
        const std::string_view nom = ligne.substr(tab2 + 1);
        const std::size_t blanc = nom.find(' ');
        if (blanc == std::string_view::npos)
            continue;
        // Only the part before the first blank is kept, so a name of several words is reduced to
        // its first.
        r.emplace_back(nom.substr(0, std::min(blanc, TailleVendeur)));
    }
    return r;
}

std::vector<OperationCaisse> ChargeOperationsCaisse(const std::filesystem::path& dossier, bool presenceStrator)
{
    // The bytes read last only until the end of the statement, which suffices because the parsers
    // return their own strings.
    if (presenceStrator)
        return LitOperationsStrator(zr8::readFileBytes(dossier / "strator.txt").value_or(""));
    return LitOperationsLeo(zr8::readFileBytes(dossier / "leo.txt").value_or(""));
}

std::vector<std::string> ChargeVendeursCaisse(const std::filesystem::path& dossier)
{
    return LitVendeurs(zr8::readFileBytes(dossier / "leo_ven.txt").value_or(""));
}

int SecondeDansMinute(std::string_view millisecondes)
{
    return std::clamp(zr8::atol32(millisecondes.substr(0, 6)) / 1000, 0, 59);
}

std::vector<TicketTrouve> AnalyseTickets(std::string_view octets, GenreCaisse genre, int32_t code,
                                         const FiltresCaisse& filtres)
{
    std::vector<TicketTrouve> r;
    std::size_t p = 0;
    while (p + TailleEnteteTicket < octets.size()) {
        const int32_t l = zr8::atol32(octets.substr(p + 6, 6));
        if (l <= 0) {
            // Moves on by a header alone, so the loop always advances.
            p += TailleEnteteTicket;
            continue;
        }
        const std::size_t longueur = static_cast<std::size_t>(l);
        // A record cut short ends the walk, and the tickets found before it are still returned.
        if (p + longueur + TailleEnteteTicket > octets.size())
            break;
        const std::string_view enregistrement = octets.substr(p, TailleEnteteTicket + longueur);
        // Advanced before the filters, so that a rejected record is stepped over. A length of 30
        // moves p by 42.
        p += TailleEnteteTicket + longueur;
        if (longueur < 20)
            continue;
        const int seconde = SecondeDansMinute(enregistrement.substr(0, 6));
        const auto ticket = genre == GenreCaisse::Leo
                                ? TicketLeo(enregistrement.substr(TailleEnteteTicket), seconde, code, filtres)
                                : TicketStrator(enregistrement, seconde, filtres);
        if (ticket)
            r.push_back(*ticket);
    }
    return r;
}

std::string LigneCaisse(std::string_view date, std::string_view heure, std::string_view minute, int seconde,
                        std::string_view caisse, std::string_view camera, std::string_view partie)
{
    // The views are copied into strings because the format needs null-terminated text. Padding the
    // register and the camera to 20 gives them the fixed columns that AnalyseLigneCaisse relies
    // on.
    return zr8::formatText("Le %.20s \xE0 %2.2sH%2.2sM%02d : %-20.20s %-20.20s %.50s", std::string(date).c_str(),
                           std::string(heure).c_str(), std::string(minute).c_str(), seconde,
                           std::string(caisse).c_str(), std::string(camera).c_str(), std::string(partie).c_str());
}

std::optional<LigneCaisseLue> AnalyseLigneCaisse(std::string_view ligne)
{
    ligne = ligne.substr(0, 200);
    if (ligne.size() < 3)
        return std::nullopt;
    std::size_t pos = 3;
    const std::size_t finDate = ligne.find(' ', pos);
    if (finDate == std::string_view::npos)
        return std::nullopt;
    LigneCaisseLue r;
    r.Ligne.Date = std::string(ligne.substr(pos, std::min<std::size_t>(finDate - pos, 20)));
    // Skips the blank, the one-byte E0 letter and the next blank. This may pass the end of a short
    // line, hence the test that follows.
    pos = finDate + 3;
    const std::size_t finHeure = pos < ligne.size() ? ligne.find(' ', pos) : std::string_view::npos;
    if (finHeure == std::string_view::npos)
        return std::nullopt;
    r.Ligne.Heure = std::string(ligne.substr(pos, std::min<std::size_t>(finHeure - pos, 20)));
    // Skips " : ", clamped to the size because substr throws beyond it; a line ending there gives
    // an empty register and camera.
    pos = std::min(finHeure + 3, ligne.size());
    r.Caisse = std::string(ligne.substr(pos, 20));
    SupprimeBlancsFin(r.Caisse);
    // 20 characters of register plus the separating blank.
    r.Ligne.Camera = std::string(ligne.substr(std::min(pos + 21, ligne.size()), 20));
    SupprimeBlancsFin(r.Ligne.Camera);
    return r;
}

void SupprimeBlancsFin(std::string& texte)
{
    while (!texte.empty() && texte.back() == ' ')
        texte.pop_back();
}

// The data of each block are views into the reply, which must outlive them; the stamps are copies.
std::vector<BlocRecap> DecoupeBlocs(std::string_view reponse)
{
    std::vector<BlocRecap> blocs;
    std::size_t p = reponse.find(MarqueurBloc);
    while (p != std::string_view::npos) {
        const std::size_t debut = p + MarqueurBloc.size();
        if (reponse.size() - debut <= TailleHorodatage)
            break;
        const std::size_t donnees = debut + TailleHorodatage;
        // The search resumes after the stamp, so each block's data end right before the next
        // marker.
        const std::size_t suivant = reponse.find(MarqueurBloc, donnees);
        const std::size_t fin = suivant == std::string_view::npos ? reponse.size() : suivant;
        blocs.push_back({std::string(reponse.substr(debut, TailleHorodatage)), reponse.substr(donnees, fin - donnees)});
        p = suivant;
    }
    return blocs;
}

int SecondeOuverture(int seconde)
{
    // Second 10 opens at 8, and seconds 0 to 2 open at 0.
    return seconde <= 2 ? 0 : seconde - 2;
}
