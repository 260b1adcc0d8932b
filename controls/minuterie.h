#pragma once
// The windows' timers: owned by their window, named like its controls, set up in one call.
#include <QAnyStringView>
#include <functional>

class QObject;
class QTimer;

namespace zr8 {

// A stopped timer on `parent` firing after `intervalleMs`, once with `unCoup` else every
// interval, running `action` when given; named `nom` when given.
QTimer* Minuterie(QObject* parent, int intervalleMs, bool unCoup, std::function<void()> action = {},
                  QAnyStringView nom = {});

} // namespace zr8
