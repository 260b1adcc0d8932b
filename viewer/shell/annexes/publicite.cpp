/*
 * Reads the advertising settings and decides when the window changes visibility. The settings
 * shared through Publicite() start at zero, and BasculePublicite answers none for them, so nothing
 * switches until a read has given both durations.
 */
#include "viewer/shell/annexes/publicite.h"

#include <fstream>
#include <string>
#include <vector>

#include "platform/lines.h"
#include "platform/numbers.h"
#include "platform/recorder_path.h"

namespace {

constexpr std::size_t LongueurLignePublicite = 300;
constexpr std::size_t LongueurNomImage = 100;

} // namespace

ReglagePublicite LitPublicite(const std::filesystem::path& dossierPub,
                              const std::function<bool(const std::filesystem::path&)>& charge)
{
    ReglagePublicite r;
    std::ifstream in(dossierPub / "pub.ini", std::ios::binary);
    std::vector<std::string> lignes;
    // The count is tested before the read, so a fourth line is never fetched.
    for (zr8::TextLine ligne; lignes.size() < 3 && zr8::readLine(in, ligne);)
        lignes.push_back(ligne.text.substr(0, LongueurLignePublicite));
    if (lignes.empty())
        return r;
    const auto image = zr8::localPathUnder(dossierPub, lignes[0].substr(0, LongueurNomImage));
    // The durations are read only after the picture has loaded; leaving here keeps both at 0.
    if (!image || !charge(*image))
        return r;
    r.Image = image;
    if (lignes.size() > 1)
        r.PubIntervalle = zr8::atol32(lignes[1]);
    if (lignes.size() > 2)
        r.PubDuree = zr8::atol32(lignes[2]);
    return r;
}

ReglagePublicite& Publicite()
{
    static ReglagePublicite reglage;
    return reglage;
}

std::optional<bool> BasculePublicite(bool live, bool visible, int64_t maintenant, int64_t derniereBascule,
                                     const ReglagePublicite& reglage)
{
    if (live || reglage.PubIntervalle <= 0 || reglage.PubDuree <= 0)
        return std::nullopt;
    const int64_t ecoule = maintenant - derniereBascule;
    if (visible && ecoule >= reglage.PubDuree)
        return false;
    // The 64-bit factor keeps the product from overflowing int32_t. With PubIntervalle 2, a window
    // hidden at second 1000 shows from second 1120 on.
    if (!visible && ecoule >= int64_t{60} * reglage.PubIntervalle)
        return true;
    return std::nullopt;
}
