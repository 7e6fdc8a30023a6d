/*
 * Builds the fixed list of drawings on the first call and hands out the same list afterwards, so
 * an index into it holds for the whole run. Images are loaded and captions translated only when
 * asked for.
 */
#include "children/drawings.h"

#include <QCoreApplication>

namespace children {

const QList<Drawing>& drawings()
{
    // The order and names of scripts/drawings.tsv.
    static const QList<Drawing> list = [] {
        // The first column is the plain-letter file name: "krolik" becomes
        // ":/drawings/krolik.png". The second is only marked for translation here; it is a string
        // literal, so the pointer kept in source outlives this table.
        const char* const table[][2] = {{"lis", QT_TRANSLATE_NOOP("Drawings", "lis")},
            {"panda", QT_TRANSLATE_NOOP("Drawings", "panda")},
            {"jednorozec", QT_TRANSLATE_NOOP("Drawings", "jednorożec")},
            {"tygrys", QT_TRANSLATE_NOOP("Drawings", "tygrys")},
            {"krolik", QT_TRANSLATE_NOOP("Drawings", "królik")},
            {"sowa", QT_TRANSLATE_NOOP("Drawings", "sowa")},
            {"pingwin", QT_TRANSLATE_NOOP("Drawings", "pingwin")},
            {"dinozaur", QT_TRANSLATE_NOOP("Drawings", "dinozaur")},
            {"wieloryb", QT_TRANSLATE_NOOP("Drawings", "wieloryb")},
            {"biedronka", QT_TRANSLATE_NOOP("Drawings", "biedronka")},
            {"rakieta", QT_TRANSLATE_NOOP("Drawings", "rakieta")},
            {"slonecznik", QT_TRANSLATE_NOOP("Drawings", "słonecznik")},
            {"koala", QT_TRANSLATE_NOOP("Drawings", "koala")},
            {"papuga", QT_TRANSLATE_NOOP("Drawings", "papuga")},
            {"kaktus", QT_TRANSLATE_NOOP("Drawings", "kaktus")},
            {"zaglowka", QT_TRANSLATE_NOOP("Drawings", "żaglówka")}};
        QList<Drawing> out;
        for (const auto& row : table)
            out.append({QStringLiteral(":/drawings/") + QString::fromLatin1(row[0])
                    + QStringLiteral(".png"),
                QString::fromUtf8(row[1]), row[1]});
        return out;
    }();
    return list;
}

// Looked up on each call, so captions follow a change of language; without a translation the
// Polish word is returned.
QString drawingName(const Drawing& drawing)
{
    return QCoreApplication::translate("Drawings", drawing.source);
}

// The image is null when the resource cannot be loaded.
QImage drawingImage(const Drawing& drawing)
{
    return QImage(drawing.resource);
}

} // namespace children
