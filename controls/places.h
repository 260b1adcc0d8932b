#pragma once
// Named controls: every control of a page carries an object name (what the look, the tests and
// the page's own lookups find it by); a placed one also gets its geometry on its parent.
#include <QAnyStringView>
#include <QRect>
#include <QWidget>

#include <utility>

namespace zr8 {

template <class W> W* Nomme(W* w, QAnyStringView nom)
{
    w->setObjectName(nom);
    return w;
}

template <class W> W* Nomme(W* w, QAnyStringView nom, QRect place)
{
    Nomme(w, nom);
    w->setGeometry(place);
    return w;
}

// A new W on `parent`, named and placed; `avant` are the constructor's arguments before the
// parent (a caption, for instance).
template <class W, class... A> W* Place(QWidget* parent, QAnyStringView nom, QRect place, A&&... avant)
{
    return Nomme(new W(std::forward<A>(avant)..., parent), nom, place);
}

} // namespace zr8
