#pragma once
// Removals and compactions of the lists inside records (zr8::ListeEnregistrement), shared by the
// integrity run and the removal of cameras.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "libs/store/enregistrements/liste.h"

// True when the id names a record that the lookup does not find; 0 or less names none. A missing
// camera's id joins Chargement().CamerasAbsentes.
bool IdManquant(int32_t id, int32_t (*cherche)(int32_t));

// Removes every entry for which `manquante` holds: later entries move up, the count is
// decremented, and the same position is examined again. Returns the number of removals.
int RetireEntrees(zr8::ListeEnregistrement& liste, const std::function<bool(std::size_t)>& manquante);

// While entry p is empty and a later entry is used, the entries after p move up one place;
// then the count becomes the number of used entries.
void CompacteEtCompte(zr8::ListeEnregistrement& liste, const std::function<bool(std::size_t)>& vide,
                      const std::function<bool(std::size_t)>& utilisee);
