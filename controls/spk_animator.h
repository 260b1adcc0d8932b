#pragma once
// TSpkAnimator moves or resizes a control over a fixed time. The progress is read from the
// clock, so the duration does not depend on the number of steps; the steps run on the main
// thread, one after another with no pause, and the last one applies the end value exactly.
#include <cstdint>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "controls/types_vcl.h"
#include "platform/clock.h"

enum TAnimationType { atLeft, atTop, atWidth, atHeight };
enum TSquareMode { smPlus, smMinus };

class TAnimationOptions {
public:
    int32_t AnimationTime = 500; // milliseconds
    TAnimationType AnimationType = atWidth;
    bool Square = true; // quadratic instead of linear progress
    TSquareMode SquareMode = smPlus;
    QPointer<QWidget> Target; // not owned; a destroyed target is never touched

    void assign(const TAnimationOptions& source);
};

namespace zr8 {

// The value of an animation from `de` to `a` once `e` percent (0 to 99) of its time has passed.
int32_t valeurAnimation(const TAnimationOptions& options, int32_t de, int32_t a, int e);
// Sets the target's left, top, width or height, keeping the other three.
void appliqueValeur(QWidget& cible, TAnimationType type, int32_t valeur);

} // namespace zr8

class TSpkAnimator : public QObject {
    Q_OBJECT
public:
    // `horloge`: the clock the progress is read from (null: the process clock).
    explicit TSpkAnimator(zr8::Clock* horloge = nullptr, QObject* parent = nullptr);
    ~TSpkAnimator() override;

    TAnimationOptions Options;
    // Raised on the main thread after the last step, once per animation.
    TNotifyEvent OnFinishAnimation;

    // Starts an animation with a copy of the options; false, and nothing else, while one runs.
    bool animate(int32_t from, int32_t to);
    bool CanAnimate() const { return !FEnCours.has_value(); }

private:
    struct Animation {
        TAnimationOptions options;
        int32_t de = 0;
        int32_t a = 0;
        int64_t debut = 0;
        int64_t fin = 0;
    };

    zr8::Clock& horloge() const { return FHorloge ? *FHorloge : zr8::clock(); }
    void Etape();
    void DoSetSize(const Animation& animation, int32_t valeur);

    zr8::Clock* FHorloge;
    std::optional<Animation> FEnCours;
    QTimer FMinuterie;
};
