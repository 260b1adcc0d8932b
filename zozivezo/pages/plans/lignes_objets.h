#pragma once
// The lines of the plan dialogs' lists: "name padded to 100 \t id \t kind", the name shown and
// the whole line kept as the item's data, read back by field.
#include <QComboBox>
#include <cstdint>
#include <string>

namespace plans {

void AjouteLigne(QComboBox* liste, const std::string& nom, int32_t id, int genre);
// Field n (1-based) of the chosen line as a number; 0 when no line is chosen.
int32_t ChampLigne(const QComboBox* liste, int n);
// Chooses the line whose id is `id`, else the first line.
void ChoisitId(QComboBox* liste, int32_t id);

} // namespace plans
