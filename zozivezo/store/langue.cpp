/*
 * Holds the single set of language tables and looks up numbered texts in it. A number outside the
 * table or an empty entry gives the caller's default, so lookups also work before any table is
 * filled.
 */
#include "zozivezo/store/langue.h"

namespace {

template <size_t N>
std::string texte(const std::array<std::string, N>& table, int numero, std::string_view defaut)
{
    if (numero < 1 || size_t(numero) > N || table[size_t(numero - 1)].empty())
        return std::string(defaut);
    return table[size_t(numero - 1)];
}

} // namespace

TablesLangue& Langue()
{
    static TablesLangue tables;
    return tables;
}

std::string Libelle(int numero, std::string_view defaut) { return texte(Langue().LibellesLangue, numero, defaut); }
std::string Message(int numero, std::string_view defaut) { return texte(Langue().MessagesLangue, numero, defaut); }
