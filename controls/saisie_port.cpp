#include "controls/saisie_port.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>

namespace zr8 {

std::optional<int32_t> LitPort(const QString& texte, int32_t min, int32_t max)
{
    const QString chiffres = texte.trimmed();
    // Ten digits at most: beyond that the number is out of any bound and toLongLong could overflow.
    if (chiffres.isEmpty() || chiffres.size() > 10)
        return std::nullopt;
    for (const QChar c : chiffres)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const long long valeur = chiffres.toLongLong();
    if (valeur < min || valeur > max)
        return std::nullopt;
    return int32_t(valeur);
}

} // namespace zr8

SaisiePort::SaisiePort(QWidget* parent, int32_t min, int32_t max) : QAbstractSpinBox(parent), min_(min), max_(max)
{
    setValeur(min);
}

void SaisiePort::setValeur(int32_t valeur) { lineEdit()->setText(QString::number(valeur)); }

void SaisiePort::stepBy(int pas)
{
    // A text that is no port steps from the nearer bound: the arrows always give a valid port.
    const long long depart = valeur().value_or(pas > 0 ? min_ - 1 : max_ + 1);
    setValeur(int32_t(std::clamp<long long>(depart + pas, min_, max_)));
    selectAll();
}

QValidator::State SaisiePort::validate(QString&, int&) const { return QValidator::Acceptable; }

QAbstractSpinBox::StepEnabled SaisiePort::stepEnabled() const
{
    const std::optional<int32_t> v = valeur();
    if (!v)
        return StepUpEnabled | StepDownEnabled;
    StepEnabled pas = StepNone;
    if (*v < max_)
        pas |= StepUpEnabled;
    if (*v > min_)
        pas |= StepDownEnabled;
    return pas;
}

QSize SaisiePort::sizeHint() const
{
    ensurePolished();
    // Room for the largest port and one more digit, so that a typed excess shows whole.
    const QFontMetrics mesure(font());
    const int largeur = mesure.horizontalAdvance(QString::number(max_) + QLatin1Char('0')) + 4;
    const QSize contenu(largeur, lineEdit()->sizeHint().height());
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, contenu, this);
}
