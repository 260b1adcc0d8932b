#pragma once
// A port field: a spin edit whose text takes whatever is typed, kept as typed (a number too
// large or a letter is never cut or dropped silently), so that the page's Ok can refuse it with
// a message naming the field. The arrows step the number inside the field's bounds.
#include <QAbstractSpinBox>
#include <QString>
#include <cstdint>
#include <optional>

namespace zr8 {

constexpr int32_t PortMin = 1;
constexpr int32_t PortMax = 65535;

// The port that `texte` holds (blanks around it allowed, decimal digits only), when it lies in
// min..max; nothing otherwise (empty text, a sign, a letter, a number outside the bounds).
std::optional<int32_t> LitPort(const QString& texte, int32_t min = PortMin, int32_t max = PortMax);

} // namespace zr8

class SaisiePort final : public QAbstractSpinBox {
public:
    explicit SaisiePort(QWidget* parent = nullptr, int32_t min = zr8::PortMin, int32_t max = zr8::PortMax);

    int32_t minimum() const { return min_; }
    int32_t maximum() const { return max_; }
    // The number shown in decimal, as a load puts it.
    void setValeur(int32_t valeur);
    // The port typed, when the text holds one inside the bounds.
    std::optional<int32_t> valeur() const { return zr8::LitPort(text(), min_, max_); }
    // The edit inside, for typing and for its change signal.
    QLineEdit* edit() const { return lineEdit(); }

    void stepBy(int pas) override;
    QValidator::State validate(QString& texte, int& position) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    StepEnabled stepEnabled() const override;

private:
    int32_t min_;
    int32_t max_;
};
