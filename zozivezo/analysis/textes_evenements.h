#pragma once
// The texts of the analysis events sent to the monitors and to the alarm-management program.
#include <cstdint>
#include <optional>
#include <string>

#include "zozivezo/analysis/resultats_passage.h"

// The zoom target of the blobs of an h × w picture, packed as (x percent << 16) + y percent:
// one blob's centre, or the mean centre of blobs that lie together (no two further apart than
// a quarter of the picture on either axis). None when they do not, or without blobs or size.
std::optional<uint32_t> CibleZoom(int32_t h, int32_t w, int n, const int32_t x[], const int32_t y[]);

std::string TexteZoomNumerique(int32_t numeroCamera, uint32_t cible);                      // ZO_NUM
std::string TexteMouvement(int32_t numeroCamera, int32_t h, int32_t w, int n, const int32_t x[], const int32_t y[]); // MVT
// OBJ: the objects' places, then the picture's width and height.
std::string TexteObjets(int32_t numeroCamera, int n, const int32_t x[], const int32_t y[], int32_t w, int32_t h);
// SNS (a crossing) or ISS (blobs without a crossing) from the points of the door analysis.
std::string TextePassages(const char* genre, int32_t numeroCamera, const ResultatsPassage& passage);

std::string TexteBip();                                 // "ALARME;BIP;"
std::string TexteConsigne(const std::string& fichier);  // "ALARME;CNS;%.100s;"
std::string TextePlan(const std::string& libelle);      // "ALARME;PLAN;%.30s;"
std::string TexteEcran(const std::string& libelle);     // "ALARME;ECRAN;%.30s;"
