/*
 * Judges a typed name, words the refusal and works out a photo's kept size. The verdict and the
 * count shown in the refusal both use the cleaned name, so blanks at the ends do not count towards
 * the limit.
 */
#include "record/child_rules.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

namespace record {

QString cleanedName(const QString& typed)
{
    return typed.normalized(QString::NormalizationForm_C).trimmed();
}

int nameLetters(const QString& name)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    int letters = 0;
    // The finder starts at 0 and returns -1 past the end, so an empty name counts 0; a letter with
    // a combining accent counts 1.
    while (finder.toNextBoundary() > 0)
        ++letters;
    return letters;
}

NameVerdict checkChildName(const QString& typed)
{
    const QString name = cleanedName(typed);
    if (name.isEmpty())
        return NameVerdict::Empty;
    // Line breaks, tabs and invisible formatting would make a name that reads the same as
    // another, or breaks the chooser's caption.
    for (const QChar c : name) {
        // U+200D, the zero-width joiner, is a format character too but is let through, because
        // joined emoji are built with it.
        const QChar::Category cat = c.category();
        if (cat == QChar::Other_Control || cat == QChar::Other_PrivateUse
            || cat == QChar::Separator_Line || cat == QChar::Separator_Paragraph
            || (cat == QChar::Other_Format && c != QChar(0x200D)))
            return NameVerdict::ForbiddenCharacter;
    }
    if (name.contains(QChar::ReplacementCharacter))
        return NameVerdict::ForbiddenCharacter;
    if (nameLetters(name) > kMaxNameLetters)
        return NameVerdict::TooLong;
    return NameVerdict::Acceptable;
}

QString nameVerdictText(NameVerdict verdict, const QString& typed)
{
    switch (verdict) {
    case NameVerdict::Acceptable:
        return {};
    case NameVerdict::Empty:
        return QCoreApplication::translate("ChildRules", "Wpisz imię dziecka.");
    case NameVerdict::TooLong:
        return QCoreApplication::translate(
            "ChildRules", "Imię może mieć najwyżej %1 znaków, a to ma %2. Skróć je.")
            .arg(kMaxNameLetters)
            .arg(nameLetters(cleanedName(typed)));
    case NameVerdict::ForbiddenCharacter:
        return QCoreApplication::translate("ChildRules",
            "W imieniu jest znak, którego nie można użyć (na przykład koniec wiersza albo "
            "tabulator). Wpisz samo imię.");
    }
    return {};
}

QSize keptPhotoSize(QSize picture)
{
    if (picture.isEmpty())
        return {};
    // 4000x3000 becomes 256x192. 100x50 would grow to 256x128, so boundedTo brings it back.
    // 10000x10 would get height 0, so expandedTo makes it 256x1.
    return picture.scaled(QSize(kPhotoSide, kPhotoSide), Qt::KeepAspectRatio)
        .boundedTo(picture)
        .expandedTo(QSize(1, 1));
}

} // namespace record
