/*
 * Three separate calculations on plain values, with no state between calls: a step back of one
 * minute, a table lookup and a test of the file name's ending.
 */
#include "viewer/recordings/regles_outils_lecture.h"

#include <cctype>

MomentAcces MomentAccesMagneto(int heure, int minute)
{
    if (minute > 0)
        return {false, heure, minute - 1};
    // Borrows from the hour: 10:00 gives 9:59.
    if (heure > 0)
        return {false, heure - 1, 59};
    return {true, 23, 59};
}

int MosaiqueCalendrier(int n)
{
    // Index n - 1 for 1 to 13 cameras; 14 and more take the 16-pane mosaic.
    static constexpr int Codes[] = {5, 14, 2, 2, 4, 4, 3, 7, 1, 15, 15, 15, 6};
    if (n < 1)
        return Codes[0];
    return n <= 13 ? Codes[n - 1] : 0;
}

std::string NomPhotoJpeg(const std::string& cible)
{
    if (cible.size() >= 5) {
        std::string fin = cible.substr(cible.size() - 4);
        // tolower is undefined for a negative char, hence the unsigned cast.
        for (char& c : fin)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (fin == ".jpg")
            return cible;
    }
    return cible + ".jpg";
}
