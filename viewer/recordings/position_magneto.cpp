/*
 * Holds the one playback position, the playback password and the start counter that the viewer's
 * threads share. Reads hand out copies and writes go through SousVerrouPrincipal, so the fields of
 * a position stay consistent with each other. ChoisitHeure goes through the controller when there
 * is one and otherwise changes the position itself.
 */
#include "viewer/recordings/position_magneto.h"

#include "viewer/recordings/arret_lecture.h"
#include "viewer/recordings/controle_magneto.h"
#include "viewer/base/sections_critiques.h"

#include <algorithm>
#include <atomic>

namespace {

constexpr std::size_t LargeurDate = 20;

PositionLecture position;
std::string motDePasse;
std::atomic<uint32_t> departs{0};
int32_t secondeDepart = 0; // main lock

template <class Action> void SousVerrouPrincipal(Action action)
{
    // The section is left only if this call entered it, which a result of 0 tells.
    const bool tenu = EntreSectionCritique() == 0;
    action();
    if (tenu)
        QuitteSectionCritique();
}

} // namespace

PositionLecture PositionMagneto()
{
    PositionLecture copie;
    SousVerrouPrincipal([&copie] { copie = position; });
    return copie;
}

void FixePositionMagneto(const PositionLecture& nouvelle)
{
    SousVerrouPrincipal([&nouvelle] {
        position = nouvelle;
        position.DateMagneto = nouvelle.DateMagneto.substr(0, LargeurDate);
    });
}

void FixeDateMagneto(const std::string& date)
{
    SousVerrouPrincipal([&date] { position.DateMagneto = date.substr(0, LargeurDate); });
}

void FixeVoieSelectionnee(int32_t voie)
{
    SousVerrouPrincipal([voie] { position.VoieSelectionnee = voie; });
}

void ModifiePositionMagneto(const std::function<void(PositionLecture&)>& change)
{
    SousVerrouPrincipal([&change] {
        change(position);
        // The callback can write a date of any length, so the 20-character limit is applied again
        // afterwards.
        position.DateMagneto.resize(std::min(position.DateMagneto.size(), LargeurDate));
    });
}

// Reads the atomic without the main lock; a caller that also needs the matching second uses
// DernierDepartLecture.
uint32_t DepartsLecture() { return departs.load(); }

DepartLecture DernierDepartLecture()
{
    DepartLecture depart;
    // Both values are read under the lock that CompteDepartLecture holds while writing them, so
    // the number and the second belong to the same start.
    SousVerrouPrincipal([&depart] { depart = {departs.load(), secondeDepart}; });
    return depart;
}

void CompteDepartLecture()
{
    SousVerrouPrincipal([] {
        secondeDepart = position.Seconde;
        ++departs;
    });
}

std::string MotDePasseLecture()
{
    std::string copie;
    SousVerrouPrincipal([&copie] { copie = motDePasse; });
    return copie;
}

void FixeMotDePasseLecture(const std::string& nouveau)
{
    SousVerrouPrincipal([&nouveau] { motDePasse = nouveau.substr(0, LargeurDate); });
}

void ChoisitHeure(int heure, bool arret, bool raz)
{
    if (heure < 0 || heure > 23)
        return;
    if (ControleMagneto* controle = ControleMagnetoCourant()) {
        controle->ChoisitHeure(heure, arret, raz);
        return;
    }
    // Playback stops before the position moves to the new hour; raz has no effect on this path.
    if (arret)
        ArreteLecture();
    SousVerrouPrincipal([heure] {
        position.Heure = heure;
        position.Minute = 0;
        position.Seconde = 0;
    });
}
