#pragma once
// The settings program's own questions, drawn with its skin by the dialog the program installs
// behind the message service (tests script their answers). Texts are Windows-1252 bytes; an
// empty caption selects the default one.
#include <string>

// Box types of these questions, beside the Windows types 0 to 6 of the message service. The
// captions travel in the request's `legendes`, in the order Ok, no, cancel-all.
constexpr int BoiteQuestionOuiNon = 0x08;        // answers 1 (Ok) or 2 (no, or closed)
constexpr int BoiteQuestionOuiNonAnnuler = 0x09; // answers 1, 2 or 3 (cancel all)
// The box type of a style (its buttons), without the icon.
constexpr int TypeBoite(int style) { return style & 0x0F; }

// Answers of the questions.
constexpr int ChoixOk = 1;
constexpr int ChoixAnnuler = 2;
constexpr int ChoixAnnulerTout = 3;

// Two buttons, "Oui" and "Non" unless named: 1 or 2.
int DemandeOuiNon(const std::string& titre, const std::string& texte, const std::string& legendeOk,
                  const std::string& legendeNon);
// The same with a third button, "Annuler" unless named: 1, 2 or 3.
int DemandeOuiNonAnnuler(const std::string& titre, const std::string& texte, const std::string& legendeOk,
                         const std::string& legendeNon, const std::string& legendeAnnuler);
