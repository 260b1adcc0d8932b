/*
 * Turns the drawn zone, the blobs and the playback position into plain results. A drag goes
 * through ZoneDepuisControle, which scales both corners to picture pixels and sorts them;
 * GardeDansZone filters the blob centres with such a zone and PlaceRectangle scales it back to the
 * control. SecondesSignalees holds a single second, so DejaSignalee must be asked before Signale
 * marks the new one.
 */
#include "viewer/recordings/regles_analyse.h"

#include <algorithm>
#include <cstdlib>

#include "platform/texte_formate.h"

using namespace std::chrono;

int32_t VersImage(int32_t v, int32_t controle, int32_t image)
{
    if (controle <= 0)
        return 0;
    // The product is taken in 64 bits, as it could overflow 32, and the division truncates: 100 in
    // a control 352 wide over a picture 704 wide gives 200.
    return static_cast<int32_t>(int64_t{v} * image / controle);
}

ZoneImage TrieZone(const ZoneImage& z)
{
    return {std::min(z.x1, z.x2), std::min(z.y1, z.y2), std::max(z.x1, z.x2), std::max(z.y1, z.y2)};
}

ZoneImage ZoneDepuisControle(QPoint debut, QPoint fin, QSize controle, QSize image)
{
    const int32_t l = controle.width(), h = controle.height();
    return TrieZone({VersImage(debut.x(), l, image.width()), VersImage(debut.y(), h, image.height()),
                     VersImage(fin.x(), l, image.width()), VersImage(fin.y(), h, image.height())});
}

QRect PlaceRectangle(const ZoneImage& z, QSize controle, QSize image, QPoint origine)
{
    if (image.width() <= 0 || image.height() <= 0)
        return {};
    const int64_t lc = controle.width(), hc = controle.height();
    const auto x = [&](int32_t v) { return static_cast<int>(lc * v / image.width()); };
    const auto y = [&](int32_t v) { return static_cast<int>(hc * v / image.height()); };
    // Width and height are scaled from the differences, each truncated on its own, so the right or
    // bottom edge can fall one pixel short of the scaled corner.
    return {x(z.x1) + origine.x(), y(z.y1) + origine.y(), x(z.x2 - z.x1), y(z.y2 - z.y1)};
}

int GardeDansZone(int nombre, int32_t* x, int32_t* y, const ZoneImage& zone)
{
    const ZoneImage z = TrieZone(zone);
    int garde = 0;
    for (int i = 0; i < nombre; ++i) {
        if (x[i] < z.x1 || x[i] > z.x2 || y[i] < z.y1 || y[i] > z.y2)
            continue;
        // garde never passes i, so packing in place overwrites only entries already examined and
        // keeps their order.
        x[garde] = x[i];
        y[garde] = y[i];
        ++garde;
    }
    return garde;
}

std::string LigneMouvement(const PositionLecture& p, const std::string& camera)
{
    return zr8::formatText("Le %.20s \xE0 %02d:%02d:%02d : %.20s->Mouvement d\xE9tect\xE9", p.DateMagneto.c_str(),
                           p.Heure, p.Minute, p.Seconde, camera.c_str());
}

std::string LibellePosition(const PositionLecture& p)
{
    return zr8::formatText("%.20s %02d:%02d:%02d", p.DateMagneto.c_str(), p.Heure, p.Minute, p.Seconde);
}

namespace {

std::string CleSeconde(const PositionLecture& p)
{
    return zr8::formatText("%.20s %d:%d:%d", p.DateMagneto.c_str(), p.Heure, p.Minute, p.Seconde);
}

int Chiffres(const std::string& texte, std::size_t debut, std::size_t n)
{
    // substr throws when its start lies past the end, hence the length test. A short date reads as
    // 0, and a day or month of 0 then fails ok() in FinAtteinte.
    return debut < texte.size() ? ChampEntier(texte.substr(debut, n)) : 0;
}

} // namespace

bool SecondesSignalees::DejaSignalee(const PositionLecture& p) const
{
    // Only the last second is compared: going back to an earlier one after another was marked
    // reports it again.
    return derniere_ && *derniere_ == CleSeconde(p);
}

void SecondesSignalees::Signale(const PositionLecture& p)
{
    derniere_ = CleSeconde(p);
}

bool FinAtteinte(const PositionLecture& p, year_month_day jourFin, int heureFin, int minuteFin)
{
    const year_month_day jour{year{Chiffres(p.DateMagneto, 6, 4)}, month{static_cast<unsigned>(Chiffres(p.DateMagneto, 3, 2))},
                              day{static_cast<unsigned>(Chiffres(p.DateMagneto, 0, 2))}};
    if (!jour.ok() || !jourFin.ok())
        return false;
    // Hours are added as durations, so an end of 24:00 on the 5th equals 00:00 on the 6th. With an
    // end at 10:30, 10:29:59 goes on and 10:30:00 stops.
    const auto courant = sys_days{jour} + hours{p.Heure} + minutes{p.Minute} + seconds{p.Seconde};
    const auto fin = sys_days{jourFin} + hours{heureFin} + minutes{minuteFin};
    return courant >= fin;
}

int ChampEntier(const std::string& texte)
{
    // Clamped while still a long, so an endless row of digits gives 99999 and does not wrap in the
    // int.
    return static_cast<int>(std::clamp<long>(std::strtol(texte.c_str(), nullptr, 10), -99999, 99999));
}
