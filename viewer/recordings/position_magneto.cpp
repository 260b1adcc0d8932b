#include "viewer/recordings/position_magneto.h"

#include "viewer/recordings/arret_lecture.h"
#include "viewer/shell/sections_critiques.h"

namespace {

constexpr std::size_t LargeurDate = 20;

PositionLecture position;

template <class Action> void SousVerrouPrincipal(Action action)
{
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

void ChoisitHeure(int heure, bool arret, bool)
{
    if (heure < 0 || heure > 23)
        return;
    if (arret)
        ArreteLecture();
    SousVerrouPrincipal([heure] {
        position.Heure = heure;
        position.Minute = 0;
        position.Seconde = 0;
    });
}
