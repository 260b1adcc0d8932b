#pragma once
// The checks the pages share on what the user typed or picked before anything is saved: port
// fields (1 to 65535 unless the field says otherwise) and file names that a record field must
// hold whole. A refused entry shows one box naming the field and the limit; nothing is cut.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/saisie_port.h"

class QLineEdit;
class QWidget;

namespace zr8 {

struct PortSaisi {
    QWidget* champ = nullptr; // given the focus when refused
    QString texte;            // as typed
    QString nom;              // the field's caption
    int32_t min = PortMin;
    int32_t max = PortMax;
};

PortSaisi portSaisi(const SaisiePort* champ, const QString& nom);
PortSaisi portSaisi(const QLineEdit* champ, const QString& nom, int32_t min = PortMin, int32_t max = PortMax);

// The refusal's text: message 110 with the caption and the bounds (Windows-1252).
std::string TextePortRefuse(const std::string& nom, int32_t min, int32_t max);
// The first enabled field that holds no port in its bounds gets its box and the focus: false
// then.
bool PortsAdmis(const std::vector<PortSaisi>& champs);

// The characters a text field of a record holds, its NUL aside.
template <class Champ> constexpr std::size_t CaracteresDe(Champ) { return Champ::largeur - 1; }

// The refusal's text: message 111 with the name and the limit (Windows-1252).
std::string TexteNomTropLong(const std::string& nom, std::size_t limite);
// A name longer than `limite` characters gets its box: false then.
bool NomFichierAdmis(const std::string& nom, std::size_t limite);

} // namespace zr8
