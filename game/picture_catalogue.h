#pragma once
// The picture catalogue: the *.jpg files of one folder, as the game sees them.

#include "game/tile_units.h"

#include <QByteArray>
#include <QList>
#include <QString>

class PictureCatalogue {
public:
    // Setting a different folder string rereads the folder; the same string does nothing.
    void setDirectory(const QString& folder);
    QString directory() const { return m_folder; }
    // Reads the same folder again: it may have changed while the game ran.
    void refresh();

    // File names with extension and without folder, UTF-8, sorted without regard to case.
    const QList<QByteArray>& items() const { return m_items; }
    int count() const { return static_cast<int>(m_items.size()); }
    QByteArray item(int index) const;

    int itemIndex() const { return m_index; }
    void setItemIndex(int index);
    // The current file name, or empty when there is none.
    QByteArray currentItem() const;

    // Names of pictures that are not valid UTF-8 (as found on disk): they cannot be shown
    // as words, and the folder check refuses them.
    const QList<QByteArray>& undecodableNames() const { return m_undecodable; }

    // The parent's split words from the folder's exceptions file, read with the listing.
    static const char* exceptionsFileName() { return "podzialy.txt"; }
    const rules::SplitExceptions& splitExceptions() const { return m_exceptions; }

    // True when the folder exists and could be read.
    bool readable() const { return m_readable; }

    // Reads the same folder again (after the workshop changed it); no current item after.
    void reread();
    void readExceptions(const QByteArray& path);

private:
    QString m_folder = QStringLiteral("Zasoby");
    QList<QByteArray> m_items;
    QList<QByteArray> m_undecodable;
    rules::SplitExceptions m_exceptions;
    int m_index = -1;
    bool m_readable = false;
    bool m_loaded = false;
};
