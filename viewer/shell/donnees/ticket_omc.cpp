/*
 * Turns a register's text blocks into the label contents of an OMC ticket. Applique picks the
 * action from the record's kind: it cuts the text into rows, works out one font for the block, and
 * hands both to Cadre, which overwrites four labels, or to Corps, which writes from row
 * NombreLignes on. That counter carries the position from one body block to the next until Efface
 * resets it.
 */
#include "viewer/shell/donnees/ticket_omc.h"

#include <algorithm>

namespace {

std::string Part(std::string_view texte, std::size_t fin)
{
    // The min lets callers pass npos as `fin`, which then means up to the end of the text. Callers
    // skip the whole part, so characters past the width are dropped, not moved to the next row.
    return std::string(texte.substr(0, std::min({fin, texte.size(), LargeurLigneOMC})));
}

} // namespace

TexteDecoupeOMC DecoupeTexteOMC(std::string_view texte)
{
    TexteDecoupeOMC t;
    std::string_view reste = texte;
    int j = 0;
    while (j < LignesTicketOMC) {
        // For "a\tb\nc\td\n", row 0 gets "a\tb" on the left, and row 1 gets "c" on the left and
        // "d" on the right.
        if (const auto lf = reste.find('\n'); lf != std::string_view::npos) {
            t.Gauche[j] = Part(reste, lf);
            reste.remove_prefix(lf + 1);
            // The row number also moves in the middle of a turn, so it is tested here before the
            // second half writes at index j.
            if (++j == LignesTicketOMC)
                break;
        }
        const auto tab = reste.find('\t');
        if (tab != std::string_view::npos) {
            t.Gauche[j] = Part(reste, tab);
            reste.remove_prefix(tab + 1);
        }
        const auto lf = reste.find('\n');
        auto& part = tab != std::string_view::npos ? t.Droite[j] : t.Gauche[j];
        part = Part(reste, lf);
        if (lf == std::string_view::npos)
            break;
        reste.remove_prefix(lf + 1);
        ++j;
    }
    return t;
}

PoliceOMC AppliqueStyleSection(const StyleSectionOMC& section, const EnregistrementOMC& record)
{
    PoliceOMC p;
    p.Couleur = section.CouleurPolice;
    p.Nom = section.NomPolice;
    p.Gras = section.Gras || record.Style(0);
    p.Italique = section.Italique || record.Style(1);
    p.Souligne = section.Souligne || record.Style(2);
    p.Barre = section.Barre || record.Style(3);
    // Added in 64 bits so that extreme values cannot overflow before the clamp: size 10 with delta
    // -20 gives -10, kept as 1.
    const int64_t taille = int64_t{section.TaillePolice} + record.DeltaTaille();
    p.Taille = static_cast<int32_t>(std::clamp<int64_t>(taille, TailleMinOMC, TailleMaxOMC));
    if (record.ForceCouleur())
        p.Couleur = record.Couleur();
    return p;
}

void TicketOMC::Efface()
{
    NombreLignes = 0;
    for (auto* colonne : {&Gauche, &Droite})
        for (LabelOMC& l : *colonne) {
            l.Texte.clear();
            l.Visible = false;
        }
    for (auto* cadre : {&Entete, &Pied})
        for (LabelOMC& l : *cadre)
            l.Texte.clear();
}

void TicketOMC::Cadre(std::array<LabelOMC, 4>& labels, const TexteDecoupeOMC& texte, const PoliceOMC& police)
{
    const std::string* textes[] = {&texte.Gauche[0], &texte.Droite[0], &texte.Gauche[1], &texte.Droite[1]};
    for (int i = 0; i < 4; ++i) {
        labels[i].Texte = *textes[i];
        labels[i].Visible = true;
        labels[i].Police = police;
    }
}

void TicketOMC::Corps(const TexteDecoupeOMC& texte, const PoliceOMC& police)
{
    // NombreLignes is a public field; the clamp keeps every row index below inside the arrays.
    // With 58 rows counted, only the block's first two rows are placed, at 58 and 59.
    const int debut = std::clamp(NombreLignes, 0, LignesTicketOMC);
    int comptees = 0;
    for (int i = 0; i < LignesTicketOMC - debut; ++i) {
        const int ligne = debut + i;
        for (auto [labels, source] : {std::pair{&Gauche, &texte.Gauche}, std::pair{&Droite, &texte.Droite}}) {
            LabelOMC& l = (*labels)[ligne];
            l.Texte = (*source)[i];
            if (!l.Texte.empty())
                l.Visible = true;
            l.Police = police;
        }
        if (!texte.Gauche[i].empty() || !texte.Droite[i].empty())
            ++comptees;
    }
    NombreLignes = debut + comptees;
}

void TicketOMC::Applique(const EnregistrementOMC& record, const ProprietesTicketOMC& proprietes)
{
    switch (record.Genre()) {
    case BlocEfface:
        Efface();
        break;
    case BlocEntete:
        Cadre(Entete, DecoupeTexteOMC(record.Texte()), AppliqueStyleSection(proprietes.Section(SectionEntete), record));
        break;
    case BlocCorps:
        Corps(DecoupeTexteOMC(record.Texte()), AppliqueStyleSection(proprietes.Section(SectionCorps), record));
        break;
    case BlocPied:
        Cadre(Pied, DecoupeTexteOMC(record.Texte()), AppliqueStyleSection(proprietes.Section(SectionPied), record));
        break;
    default:
        break;
    }
}
