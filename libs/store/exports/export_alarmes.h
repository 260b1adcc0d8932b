#pragma once
// The alarm list "export_alarmes.txt" of DONNEES: a header line and an empty line, then one line
// per alarm rule of the tables, in table order, of TAB-terminated fields: the rule's label, each
// trigger input that still exists (device "label(address)", input number, input label), each
// recipient whose camera still exists (label, camera "label(address)", colour in hexadecimal).
// Windows-1252, CR LF.
#include <filesystem>
#include <string>

#include "libs/store/exports/resultat_export.h"

// The list from the alarm rules, devices, recipients and cameras of Tables().
std::string ContenuExportAlarmes();

// Writes the list into `donnees`, replacing the old one in one rename.
ResultatExport ExporteAlarmes(const std::filesystem::path& donnees);
