#include "zozivezo/pages/monitoring/dispositions_ecran.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

constexpr std::array<std::string_view, NbCodesDisposition> Dispositions = {
    // 0: 4 x 4 quarters
    "0,0,1/4,1/4;1/4,0,1/4,1/4;1/2,0,1/4,1/4;3/4,0,1/4,1/4;"
    "0,1/4,1/4,1/4;1/4,1/4,1/4,1/4;1/2,1/4,1/4,1/4;3/4,1/4,1/4,1/4;"
    "0,1/2,1/4,1/4;1/4,1/2,1/4,1/4;1/2,1/2,1/4,1/4;3/4,1/2,1/4,1/4;"
    "0,3/4,1/4,1/4;1/4,3/4,1/4,1/4;1/2,3/4,1/4,1/4;3/4,3/4,1/4,1/4;",
    // 1: 3 x 3 thirds
    "0,0,1/3,1/3;1/3,0,1/3,1/3;2/3,0,1/3,1/3;"
    "0,1/3,1/3,1/3;1/3,1/3,1/3,1/3;2/3,1/3,1/3,1/3;"
    "0,2/3,1/3,1/3;1/3,2/3,1/3,1/3;2/3,2/3,1/3,1/3;",
    // 2: 2 x 2 halves
    "0,0,1/2,1/2;1/2,0,1/2,1/2;0,1/2,1/2,1/2;1/2,1/2,1/2,1/2;",
    // 3: three halves and four quarters
    "0,0,1/2,1/2;1/2,0,1/2,1/2;0,1/2,1/2,1/2;1/2,1/2,1/4,1/4;3/4,1/2,1/4,1/4;1/2,3/4,1/4,1/4;3/4,3/4,1/4,1/4;",
    // 4: one large pane and five thirds around it
    "0,0,2/3,2/3;0,2/3,1/3,1/3;1/3,2/3,1/3,1/3;2/3,2/3,1/3,1/3;2/3,1/3,1/3,1/3;2/3,0,1/3,1/3;",
    // 5: the whole area
    "0,0,1,1",
    // 6: one half and twelve quarters
    "0,0,1/2,1/2;1/2,0,1/4,1/4;3/4,0,1/4,1/4;1/2,1/4,1/4,1/4;3/4,1/4,1/4,1/4;"
    "0,1/2,1/4,1/4;1/4,1/2,1/4,1/4;1/2,1/2,1/4,1/4;3/4,1/2,1/4,1/4;"
    "0,3/4,1/4,1/4;1/4,3/4,1/4,1/4;1/2,3/4,1/4,1/4;3/4,3/4,1/4,1/4;",
    // 7: one large pane and seven quarters around it
    "0,0,3/4,3/4;0,3/4,1/4,1/4;1/4,3/4,1/4,1/4;1/2,3/4,1/4,1/4;3/4,3/4,1/4,1/4;3/4,1/2,1/4,1/4;"
    "3/4,1/4,1/4,1/4;3/4,0,1/4,1/4;",
    // 8: two rows
    "0,0,1,1/2;0,1/2,1,1/2;",
    // 9: one row above two halves
    "0,0,1,1/2;0,1/2,1/2,1/2;1/2,1/2,1/2,1/2;",
    // 10: two columns of four rows
    "0,0,1/2,1/4;1/2,0,1/2,1/4;0,1/4,1/2,1/4;1/2,1/4,1/2,1/4;0,1/2,1/2,1/4;1/2,1/2,1/2,1/4;"
    "0,3/4,1/2,1/4;1/2,3/4,1/2,1/4;",
    // 11: one band across the middle
    "0,1/4,1,1/2;",
    "", "",
    // 14: two halves side by side at the top
    "0,0,1/2,1/2;1/2,0,1/2,1/2;",
    "", "",
    // 17: two rows of three
    "0,0,1/3,1/2;1/3,0,1/3,1/2;2/3,0,1/3,1/2;0,1/2,1/3,1/2;1/3,1/2,1/3,1/2;2/3,1/2,1/3,1/2;",
};

constexpr std::array<ChoixDisposition, 14> Choix = {{
    {0, "rbDispo01", "ImageDispo01"},
    {1, "rbDispo02", "ImageDispo02"},
    {2, "rbDispo03", "ImageDispo03"},
    {3, "rbDispo04", "ImageDispo04"},
    {4, "rbDispo05", "ImageDispo05"},
    {14, "rbDispo13", "Image1"},
    {5, "rbDispo06", "ImageDispo06"},
    {6, "rbDispo07", "ImageDispo07"},
    {7, "rbDispo08", "ImageDispo08"},
    {8, "rbDispo09", "ImageDispo09"},
    {9, "rbDispo10", "ImageDispo10"},
    {10, "rbDispo11", "ImageDispo11"},
    {11, "rbDispo12", "ImageDispo12"},
    {17, "rbDispo17", "Image2"},
}};

// Field n (from 1) of `texte` split by `separateur`; empty beyond the last one.
std::string_view champ(std::string_view texte, char separateur, int n)
{
    for (int i = 1;; ++i) {
        const std::size_t fin = texte.find(separateur);
        if (i == n)
            return texte.substr(0, fin);
        if (fin == std::string_view::npos)
            return {};
        texte.remove_prefix(fin + 1);
    }
}

std::string_view sansBlancsDevant(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

// Reads `partie` into `valeur` when it is a whole integer; an empty part is 0. Anything else
// keeps the value read so far and returns false: the reading of that value stops there.
bool litEntier(std::string_view partie, int64_t& valeur)
{
    partie = sansBlancsDevant(partie);
    while (!partie.empty() && partie.back() == ' ')
        partie.remove_suffix(1);
    if (partie.empty()) {
        valeur = 0;
        return true;
    }
    int64_t lu = 0;
    const auto [fin, erreur] = std::from_chars(partie.data(), partie.data() + partie.size(), lu);
    if (erreur != std::errc() || fin != partie.data() + partie.size())
        return false;
    valeur = lu;
    return true;
}

// One value of a rectangle: "n" or "n/d", with its percentage of the area.
struct Fraction {
    int64_t n = 0;
    int64_t d = 1;
    int64_t pourcent() const { return d == 0 ? 0 : n * 100 / d; }
};

Fraction litFraction(std::string_view texte)
{
    Fraction f;
    texte = sansBlancsDevant(texte);
    const std::size_t barre = texte.find('/');
    if (litEntier(texte.substr(0, barre), f.n) && barre != std::string_view::npos)
        litEntier(texte.substr(barre + 1), f.d);
    return f;
}

int bornee(int64_t v)
{
    return int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

RectangleCase litRectangle(std::string_view rectangle, int largeur, int hauteur)
{
    const Fraction x = litFraction(champ(rectangle, ',', 1));
    const Fraction y = litFraction(champ(rectangle, ',', 2));
    const Fraction w = litFraction(champ(rectangle, ',', 3));
    const Fraction h = litFraction(champ(rectangle, ',', 4));
    // Thirds come out 33 % and 66 %: third-based panes are widened and shifted so that they meet.
    const int64_t cx = x.d == 3 && x.pourcent() > 0 ? 2 * x.n : 0;
    const int64_t cy = y.d == 3 && y.pourcent() > 0 ? 2 * y.n : 0;
    const int64_t cw = w.d == 3 && w.n > 1 ? 2 : 0;
    const int64_t ch = h.d == 3 && h.n > 1 ? 1 : 0;
    RectangleCase r;
    r.gauche = bornee(x.pourcent() * largeur / 100 + cx * h.n);
    r.haut = bornee(y.pourcent() * hauteur / 100 + cy * h.n);
    r.largeur = bornee(w.pourcent() * largeur / 100 + cw * h.n);
    r.hauteur = bornee(h.pourcent() * hauteur / 100 + ch * h.n);
    return r;
}

} // namespace

std::string_view TexteDisposition(int32_t code)
{
    if (code < 0 || code >= NbCodesDisposition)
        return {};
    return Dispositions[std::size_t(code)];
}

std::vector<RectangleCase> LitDisposition(std::string_view texte, int largeur, int hauteur)
{
    std::vector<RectangleCase> cases;
    for (int p = 1; p <= NbCasesEcran; ++p) {
        const std::string_view rectangle = sansBlancsDevant(champ(texte, ';', p));
        if (rectangle.empty())
            break;
        cases.push_back(litRectangle(rectangle, largeur, hauteur));
    }
    return cases;
}

const std::array<ChoixDisposition, 14>& ChoixDispositions() { return Choix; }

const ChoixDisposition* ChoixDeCode(int32_t code)
{
    for (const ChoixDisposition& c : Choix)
        if (c.code == code)
            return &c;
    return nullptr;
}
