/*
 * Rebuilds the camera tree by walking the nodes recursively, each item keeping its table index and
 * image number as data on column 0.
 */
#include "viewer/live/arbre_cameras.h"

#include "platform/cp1252.h"
#include "viewer/base/langues.h"

namespace {

QString Legende(const NoeudArbre& noeud)
{
    // The built-in caption goes in first, so it remains when the language table has no text.
    std::string texte = noeud.Legende;
    if (noeud.TexteLangue > 0)
        TexteLangue(noeud.TexteLangue, texte);
    return QString::fromStdString(zr8::cp1252ToUtf8(texte));
}

void Remplit(QTreeWidgetItem& item, const NoeudArbre& noeud, const std::vector<QIcon>& images)
{
    item.setText(0, Legende(noeud));
    item.setData(0, RoleIndexTable, noeud.Index);
    item.setData(0, RoleImage, noeud.Image);
    // An image number outside the list leaves the item without an icon; RoleImage still holds the
    // number.
    if (noeud.Image >= 0 && noeud.Image < static_cast<int>(images.size()))
        item.setIcon(0, images[noeud.Image]);
    for (const NoeudArbre& enfant : noeud.Enfants)
        Remplit(*new QTreeWidgetItem(&item), enfant, images);
}

} // namespace

void RemplitArbreCameras(QTreeWidget& arbre, const std::vector<NoeudArbre>& branches, bool deplie,
                         const std::vector<QIcon>& images)
{
    // Deletes the old items, so no pointer to them may be kept; the new ones belong to their
    // parent.
    arbre.clear();
    for (const NoeudArbre& branche : branches)
        Remplit(*new QTreeWidgetItem(&arbre), branche, images);
    if (deplie)
        arbre.expandAll();
}
