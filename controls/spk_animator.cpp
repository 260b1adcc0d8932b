/*
 * Animates a widget's position or size, one animation at a time, by turning the time elapsed into
 * a percentage and that into a value. animate stores a copy of the options, the bounds and the
 * times in FEnCours, whose presence means "running", and starts the timer; each timeout runs Etape
 * until the end time is reached.
 */
#include "controls/spk_animator.h"

#include <algorithm>
#include <cmath>

void TAnimationOptions::assign(const TAnimationOptions& source)
{
    AnimationTime = source.AnimationTime;
    AnimationType = source.AnimationType;
    Square = source.Square;
    SquareMode = source.SquareMode;
    Target = source.Target;
}

namespace zr8 {

int32_t valeurAnimation(const TAnimationOptions& options, int32_t de, int32_t a, int e)
{
    if (!options.Square)
        return de + static_cast<int32_t>(static_cast<int64_t>(e) * (a - de) / 100);
    const long double etendue = static_cast<long double>(a) - de;
    const long double k = etendue / 10000.0L;
    // Slow start, fast end: from 0 to 625 at 40 percent, k is 0.0625 and the value 1600 * 0.0625 =
    // 100.
    if (options.SquareMode == smPlus)
        return de + static_cast<int32_t>(std::trunc(e * e * k));
    // The mirror curve, fast then slow: the same case gives 625 - 0.0625 * 3600 = 400.
    const long double reste = e - 100;
    return de + static_cast<int32_t>(std::trunc(etendue - k * reste * reste));
}

void appliqueValeur(QWidget& cible, TAnimationType type, int32_t valeur)
{
    switch (type) {
    case atLeft: cible.move(valeur, cible.y()); break;
    case atTop: cible.move(cible.x(), valeur); break;
    case atWidth: cible.resize(valeur, cible.height()); break;
    case atHeight: cible.resize(cible.width(), valeur); break;
    }
    // A control placed by a layout takes its new size from its size hint.
    cible.updateGeometry();
}

} // namespace zr8

TSpkAnimator::TSpkAnimator(zr8::Clock* horloge, QObject* parent)
    : QObject(parent), FHorloge(horloge)
{
    FMinuterie.setInterval(0);
    connect(&FMinuterie, &QTimer::timeout, this, &TSpkAnimator::Etape);
}

// A running animation stops here: no further step and no finish event.
TSpkAnimator::~TSpkAnimator() = default;

bool TSpkAnimator::animate(int32_t from, int32_t to)
{
    if (FEnCours)
        return false;
    Animation animation;
    animation.options.assign(Options);
    animation.de = from;
    animation.a = to;
    animation.debut = horloge().nowMs();
    // A negative duration counts as zero.
    animation.fin = animation.debut + std::max<int64_t>(0, Options.AnimationTime);
    FEnCours = animation;
    FMinuterie.start();
    return true;
}

void TSpkAnimator::Etape()
{
    const Animation animation = *FEnCours;
    const int64_t maintenant = horloge().nowMs();
    // Inside this branch the end is later than the start, so the division is never by zero.
    if (maintenant < animation.fin) {
        const int e = static_cast<int>((maintenant - animation.debut) * 100 / (animation.fin - animation.debut));
        DoSetSize(animation, zr8::valeurAnimation(animation.options, animation.de, animation.a, e));
        return;
    }
    DoSetSize(animation, animation.a);
    FMinuterie.stop();
    // Cleared before the event, so that its handler can start the next animation.
    FEnCours.reset();
    if (OnFinishAnimation)
        OnFinishAnimation(this);
}

void TSpkAnimator::DoSetSize(const Animation& animation, int32_t valeur)
{
    // When the target is destroyed, the steps go on without effect and the finish event still
    // comes.
    if (animation.options.Target)
        zr8::appliqueValeur(*animation.options.Target, animation.options.AnimationType, valeur);
}
