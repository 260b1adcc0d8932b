/*
 * Turns register text into the title, memos and lines of a ticket set, which Jeu(lecture) selects.
 * Two formats come in: AfficheGenre0 splits the text at separators and sends each record of the
 * wanted number to AfficheRecordLeo, while AfficheGenre2 walks tickets preceded by their length.
 * In the first format, memo records also queue their styled lines in attente_, and the next record
 * of ticket lines adds them after its own. The queue therefore makes the order of the records
 * matter.
 */
#include "viewer/shell/donnees/ticket_caisse.h"

#include <algorithm>

#include "platform/numbers.h"

namespace {

constexpr int32_t RougeAnnule = 0x0000FF;
constexpr std::size_t LongueurMinRecordLeo = 21; // header of 20 characters and the dropped last one
constexpr std::size_t MaxTexteRecord = 5000;
constexpr std::size_t EnteteStrator = 12;
constexpr std::size_t LargeurChampStrator = 100;
constexpr std::size_t LargeurCorpsStrator = 1000;

StyleTexte StyleDe(const StyleLeo& s)
{
    return {s.Couleur, s.Gras, s.Barre};
}

// Calls `ligne` for each line of a memo's text, as a memo splits it (CR LF, LF or CR).
template <class Action> void PourChaqueLigne(std::string_view texte, Action ligne)
{
    // "A\r\nB" and "A\r\nB\r\n" both give A and B, as nothing is reported after a final line end;
    // a blank line in the middle is passed on as empty text.
    while (!texte.empty()) {
        const auto fin = texte.find_first_of("\r\n");
        ligne(texte.substr(0, fin));
        if (fin == std::string_view::npos)
            return;
        const bool crlf = texte[fin] == '\r' && fin + 1 < texte.size() && texte[fin + 1] == '\n';
        texte.remove_prefix(fin + (crlf ? 2 : 1));
    }
}

// The next ';'-ended field of `reste` cut to `largeur`; false when no ';' is left.
bool ChampStrator(std::string_view& reste, std::size_t largeur, std::string& cible)
{
    const auto fin = reste.find(';');
    if (fin == std::string_view::npos)
        return false;
    // Only the copy is cut; the rest moves past the whole field, so a long field does not spill
    // into the next. On failure neither argument changes.
    cible = std::string(reste.substr(0, std::min(fin, largeur)));
    reste.remove_prefix(fin + 1);
    return true;
}

} // namespace

StyleLeo TicketCaisse::Style(std::string_view code) const
{
    StyleLeo style;
    ChercheCodeLeo(codes_, code, couleurPolice_, style);
    return style;
}

void TicketCaisse::EffaceTicketCaisse(bool lecture)
{
    for (LigneTicket& ligne : Jeu(lecture).Lignes) {
        ligne.Texte.clear();
        ligne.Visible = false;
    }
}

// Only ever adds the mark: a false `marque` leaves the style as it is and does not clear it.
void TicketCaisse::MarqueMemoAnnule(bool marque, bool lecture)
{
    if (!marque)
        return;
    StyleTexte& style = Jeu(lecture).Memo2.Style;
    style.Gras = style.Barre = true;
    style.Couleur = RougeAnnule;
}

void TicketCaisse::PrefixeMemoMoinsUn(bool marque, bool lecture)
{
    if (!marque)
        return;
    std::string& texte = Jeu(lecture).Memo2.Texte;
    // Keeps 99 characters of the old text, so the result has at most 102.
    texte = "-1 " + texte.substr(0, 99);
}

void TicketCaisse::AppliqueStyleMemo(MemoTicket& memo, std::string_view code, bool lecture)
{
    StyleLeo style;
    if (ChercheCodeLeo(codes_, code, couleurPolice_, style)) {
        PourChaqueLigne(memo.Texte, [&](std::string_view ligne) {
            // Lines beyond the queue's capacity are dropped.
            if (attente_.Nombre >= MaxLignesEnAttente)
                return;
            attente_.Textes[attente_.Nombre] = std::string(ligne.substr(0, LargeurLigneTicket));
            attente_.Styles[attente_.Nombre++] = StyleDe(style);
        });
        MarqueMemoAnnule(style.Annule, lecture);
        PrefixeMemoMoinsUn(style.MoinsUn, lecture);
        // The flags add up over the memo records: a later memo without them does not cancel them.
        attente_.Annule = attente_.Annule || style.Annule;
        attente_.MoinsUn = attente_.MoinsUn || style.MoinsUn;
    }
    // For Memo2 this assignment comes last and decides its style; a cancellation is marked again
    // from the queue's flag when the ticket lines are shown.
    memo.Style = StyleDe(style);
}

void TicketCaisse::AfficheLignesTicket(bool lecture, std::string_view code, std::string_view corps)
{
    EffaceTicketCaisse(lecture);
    auto& lignes = Jeu(lecture).Lignes;
    const StyleLeo style = Style(code);
    int i = 0;
    bool aTexte = false;
    std::size_t debut = 0;
    while (i < NombreLignesTicket) {
        // For "A\r\nB\r\n" the CRs are at 1 and 4: A is shown, the search resumes at 3, B is
        // shown, and the search from 6 finds nothing more.
        const auto cr = corps.find('\r', debut);
        if (cr == std::string_view::npos)
            break; // a last line without CR is not shown
        const std::string_view ligne = corps.substr(debut, cr - debut);
        lignes[i] = {std::string(ligne.substr(0, LargeurLigneTicket)), true, StyleDe(style)};
        aTexte = aTexte || !ligne.empty();
        MarqueMemoAnnule(style.Annule, lecture);
        PrefixeMemoMoinsUn(style.MoinsUn, lecture);
        ++i;
        if (cr + 1 >= corps.size())
            break; // a CR ending the text ends the body
        debut = std::min(cr + 2, corps.size());
    }
    // Queued lines share the ticket's limit with the record's own lines; those that do not fit are
    // not shown.
    for (int k = 0; k < attente_.Nombre && i < NombreLignesTicket; ++k, ++i)
        lignes[i] = {attente_.Textes[k], true, attente_.Styles[k]};
    MarqueMemoAnnule(attente_.Annule, lecture);
    PrefixeMemoMoinsUn(attente_.MoinsUn, lecture);
    // A body of blank lines only leaves the queue in place for the next record of ticket lines.
    if (aTexte)
        attente_ = {};
}

// The record needs at least 21 characters, which AfficheGenre0 checks: the number in the first 6,
// the code at 15 to 18, the type at 19 and the text from 20.
void TicketCaisse::AfficheRecordLeo(bool lecture, std::string_view record)
{
    const std::string_view code = record.substr(15, 4);
    const int type = record[19] - '0';
    std::string_view texte = record.substr(20);
    texte = texte.substr(0, MaxTexteRecord);
    // Needs a text that is not empty, hence the minimum length. The cut to 5000 comes first, so at
    // most 4999 characters remain.
    texte.remove_suffix(1);
    JeuTicket& jeu = Jeu(lecture);
    switch (type) {
    case 1:
        jeu.Titre = std::string(texte);
        break;
    case 2:
        jeu.Memo1.Texte = std::string(texte);
        AppliqueStyleMemo(jeu.Memo1, code, lecture);
        break;
    case 3:
        jeu.Memo2.Texte = std::string(texte);
        AppliqueStyleMemo(jeu.Memo2, code, lecture);
        break;
    case 4:
        AfficheLignesTicket(lecture, code, texte);
        break;
    default:
        break;
    }
}

void TicketCaisse::AfficheGenre0(bool lecture, int numero, std::string_view texte)
{
    std::size_t debut = 0;
    while (debut < texte.size()) {
        const auto separateur = texte.find(SeparateurTicket, debut);
        if (separateur == std::string_view::npos)
            return; // a last record without its separator is not shown
        const std::string_view record = texte.substr(debut, separateur - debut);
        // Moved on before the tests below, so that a record passed over does not stop the scan.
        debut = separateur + 1;
        if (record.size() < LongueurMinRecordLeo)
            continue; // too short to hold its code, type and text
        if (zr8::atol32(record.substr(0, 6)) == numero)
            AfficheRecordLeo(lecture, record);
    }
}

void TicketCaisse::AfficheTicketStrator(JeuTicket& jeu, std::string_view ticket)
{
    std::string corps;
    // The fields are filled in order and the first missing ';' ends the call: the fields already
    // read stay changed, and the lines keep their former content.
    if (!ChampStrator(ticket, LargeurChampStrator, jeu.Titre) ||
        !ChampStrator(ticket, LargeurChampStrator, jeu.Memo1.Texte) ||
        !ChampStrator(ticket, LargeurChampStrator, jeu.Memo2.Texte) ||
        !ChampStrator(ticket, LargeurCorpsStrator, corps))
        return;
    std::size_t debut = 0;
    bool fin = false;
    // Runs over every line of the set even after the body has ended, so that the lines of an
    // earlier ticket are blanked. With "PAIN\r\nSTRATOR\r\nX\r\n" only PAIN is visible.
    for (LigneTicket& ligne : jeu.Lignes) {
        const auto crlf = fin ? std::string::npos : corps.find("\r\n", debut);
        std::string texte;
        if (crlf == std::string::npos) {
            fin = true;
        } else {
            const std::string_view ligneEntiere = std::string_view(corps).substr(debut, crlf - debut);
            debut = crlf + 2;
            if (ligneEntiere.find("STRATOR") != std::string_view::npos)
                fin = true; // blanked, and the end of the body
            else
                texte = std::string(ligneEntiere.substr(0, LargeurLigneTicket));
        }
        ligne.Visible = !texte.empty();
        ligne.Texte = std::move(texte);
    }
}

void TicketCaisse::AfficheGenre2(bool lecture, std::string_view texte)
{
    if (texte.size() <= 20 || texte.find(';') == std::string_view::npos)
        return;
    std::size_t p = 0;
    // p never passes the end, because each length is checked against what remains, so the
    // subtraction cannot wrap.
    while (texte.size() - p >= EnteteStrator) {
        // The length is the second half of the 12-character header: "000030" takes 30 characters
        // and puts the next header at p + 42. A negative length counts as 0, so the walk still
        // advances by a header.
        const int32_t n = std::max(0, zr8::atol32(texte.substr(p + 6, 6)));
        const auto longueur = static_cast<std::size_t>(n);
        // A ticket cut short ends the walk; those before it have already been shown.
        if (longueur > texte.size() - p - EnteteStrator)
            return;
        // Each ticket goes into the same set, so a later one writes over an earlier one.
        if (longueur > 0)
            AfficheTicketStrator(Jeu(lecture), texte.substr(p + EnteteStrator, longueur));
        p += EnteteStrator + longueur;
    }
}
