#pragma once
// The preview's drawings on the analysis pages, into "apercu_analyse.png" of the folder.
#include <QDir>

bool CaptureApercuAnalyse(const QDir& dossier);
