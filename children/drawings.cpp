#include "children/drawings.h"

namespace children {

const QList<Drawing>& drawings()
{
    // The order and names of scripts/drawings.tsv.
    static const QList<Drawing> list = [] {
        const char* const table[][2] = {{"lis", "lis"}, {"panda", "panda"},
            {"jednorozec", "jednorożec"}, {"tygrys", "tygrys"}, {"krolik", "królik"},
            {"sowa", "sowa"}, {"pingwin", "pingwin"}, {"dinozaur", "dinozaur"},
            {"wieloryb", "wieloryb"}, {"biedronka", "biedronka"}, {"rakieta", "rakieta"},
            {"slonecznik", "słonecznik"}, {"koala", "koala"}, {"papuga", "papuga"},
            {"kaktus", "kaktus"}, {"zaglowka", "żaglówka"}};
        QList<Drawing> out;
        for (const auto& row : table)
            out.append({QStringLiteral(":/drawings/") + QString::fromLatin1(row[0])
                    + QStringLiteral(".png"),
                QString::fromUtf8(row[1])});
        return out;
    }();
    return list;
}

QImage drawingImage(const Drawing& drawing)
{
    return QImage(drawing.resource);
}

} // namespace children
