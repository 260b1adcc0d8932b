#pragma once
// Printing the lines of a list box (search results, state lists) with a header on every page.
#include <string>

class QListWidget;
class QPainter;
class QPrinter;
class QWidget;

// Prints every line of `liste`, or only its selected lines when `selection`, under `titre`
// (Windows-1252), after the print dialog owned by `fenetre`. Returns at once while another
// print runs, when there is nothing to print or when the dialog is cancelled.
void ImprimeListe(QWidget* fenetre, QListWidget* liste, const std::string& titre, bool selection);

// The header of page `page` (a new printer page from page 2 on): the header text on line 1 and
// `titre` on line 3, `hauteurLigne` apart.
void ImprimeEntetePage(QPrinter& imprimante, QPainter& peintre, const std::string& titre, int page,
                       const std::string& date, int hauteurLigne);
