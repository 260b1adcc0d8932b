#pragma once
// The checks of one widget behind DefautsVisibles: each adds its findings to `defauts`.
#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace zr8::test {

using Defauts = std::vector<std::string>;

// "Class 'name' in 'parent name'": where a defect is, readable in a test's output.
std::string Designation(const QWidget& w);

void VerifieLegendes(const QWidget& w, Defauts& defauts);
void VerifieTextesCoupes(const QWidget& w, Defauts& defauts);
void VerifieContraste(const QWidget& w, Defauts& defauts);
void VerifiePlace(const QWidget& w, Defauts& defauts);
void VerifieGrilles(const QWidget& w, Defauts& defauts);

// The text a label or button shows: markup and mnemonic ampersands removed.
QString TexteAffiche(const QString& texte, bool riche);

} // namespace zr8::test
