// Renders one JPEG picture per word from the colour emoji font.
//
//   render-emoji WORDS.tsv OUTDIR
//   render-emoji --badges DRAWINGS.tsv OUTDIR
//
// WORDS.tsv lines are "word<TAB>hex code points separated by spaces[<TAB>comment]";
// empty lines and lines starting with '#' are skipped. Writes OUTDIR/<word>.jpg.
// With --badges, the third field is a background colour (#rrggbb) and each drawing is
// written as OUTDIR/<name>.png: the emoji on a rounded square of that colour, the
// pictures a child may choose to stand for them in the game.
// Any word the game would refuse, or any emoji the font cannot draw, stops the run
// with an error rather than shipping a blank or wrong picture.

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr int kSide = 600; // the picture is a square
constexpr double kFill = 0.86; // share of the side the emoji's longer edge takes
constexpr int kJpegQuality = 85;
constexpr int kProbePixelSize = 200; // first pass, only to measure the drawn shape
const QString kFamily = QStringLiteral("Noto Color Emoji");

struct Entry {
    QString word;
    QString emoji;
    int line = 0;
    QString extra; // the third field, if any
};

constexpr int kBadgeSide = 256;
constexpr double kBadgeFill = 0.74;

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "render-emoji: %s\n", qPrintable(message));
    std::exit(1);
}

// The same rule the game applies to picture names, so a bad word fails here and not
// later as a silently skipped picture.
std::optional<QString> nameProblem(const QString& word)
{
    if (word.isEmpty())
        return QStringLiteral("empty word");
    if (word != word.normalized(QString::NormalizationForm_C))
        return QStringLiteral("not in NFC");
    if (word.toUcs4().size() > 20)
        return QStringLiteral("longer than 20 characters");
    for (QChar c : word) {
        if (c.isSpace() || c == u'-' || c == u'_' || c.isDigit())
            return QStringLiteral("contains a space, '-', '_' or a digit");
    }
    return std::nullopt;
}

QList<Entry> readWords(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read %1").arg(path));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);

    QList<Entry> entries;
    QSet<QString> seen;
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNo;
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 2)
            fail(QStringLiteral("%1:%2: expected word<TAB>code points").arg(path).arg(lineNo));

        Entry e {fields[0], {}, lineNo, fields.size() > 2 ? fields[2] : QString()};
        if (auto problem = nameProblem(e.word))
            fail(QStringLiteral("%1:%2: \"%3\": %4").arg(path).arg(lineNo).arg(e.word, *problem));
        if (seen.contains(e.word))
            fail(QStringLiteral("%1:%2: \"%3\" listed twice").arg(path).arg(lineNo).arg(e.word));
        seen.insert(e.word);

        const QStringList hex = fields[1].split(u' ', Qt::SkipEmptyParts);
        if (hex.isEmpty())
            fail(QStringLiteral("%1:%2: no code points").arg(path).arg(lineNo));
        for (const QString& h : hex) {
            bool ok = false;
            const uint cp = h.toUInt(&ok, 16);
            if (!ok || cp == 0 || cp > 0x10FFFF)
                fail(QStringLiteral("%1:%2: bad code point \"%3\"").arg(path).arg(lineNo).arg(h));
            const char32_t c = cp;
            e.emoji += QString::fromUcs4(&c, 1);
        }
        entries.append(e);
    }
    if (entries.isEmpty())
        fail(QStringLiteral("%1: no words").arg(path));
    return entries;
}

QFont emojiFont(int pixelSize)
{
    QFont font(kFamily);
    font.setPixelSize(pixelSize);
    // Without this Qt could quietly take a missing glyph from another, monochrome font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// Draws the emoji on a transparent canvas roomy enough for any glyph at this size
// and returns the tight crop of the pixels it touched (null if nothing was drawn).
QImage drawCropped(const QString& emoji, int pixelSize)
{
    const int canvas = pixelSize * 3;
    QImage img(canvas, canvas, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHints(
            QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        p.setFont(emojiFont(pixelSize));
        p.drawText(QRect(0, 0, canvas, canvas), Qt::AlignCenter, emoji);
    }

    int left = canvas, top = canvas, right = -1, bottom = -1;
    for (int y = 0; y < canvas; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < canvas; ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return img.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
}

QImage renderPicture(const Entry& e)
{
    const QImage probe = drawCropped(e.emoji, kProbePixelSize);
    if (probe.isNull())
        fail(QStringLiteral("\"%1\": the emoji draws nothing").arg(e.word));

    // Redraw at the size that makes the longer edge fill the target, rather than
    // scaling the probe up, so the font's own scaling does the work once.
    const double target = kSide * kFill;
    const int longest = std::max(probe.width(), probe.height());
    const int pixelSize = qRound(kProbePixelSize * target / longest);
    QImage emoji = drawCropped(e.emoji, pixelSize);
    if (emoji.isNull())
        fail(QStringLiteral("\"%1\": the emoji draws nothing at %2 px").arg(e.word).arg(pixelSize));
    if (emoji.width() > kSide || emoji.height() > kSide)
        emoji = emoji.scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QImage out(kSide, kSide, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage((kSide - emoji.width()) / 2, (kSide - emoji.height()) / 2, emoji);
    return out;
}

QImage renderBadge(const Entry& e)
{
    const QColor background(e.extra);
    if (!background.isValid())
        fail(QStringLiteral("\"%1\": bad background colour \"%2\"").arg(e.word, e.extra));
    const QImage probe = drawCropped(e.emoji, kProbePixelSize);
    if (probe.isNull())
        fail(QStringLiteral("\"%1\": the emoji draws nothing").arg(e.word));
    const int longest = std::max(probe.width(), probe.height());
    const int pixelSize = qRound(kProbePixelSize * kBadgeSide * kBadgeFill / longest);
    QImage emoji = drawCropped(e.emoji, pixelSize);
    if (emoji.isNull())
        fail(QStringLiteral("\"%1\": the emoji draws nothing at %2 px").arg(e.word).arg(pixelSize));
    if (emoji.width() > kBadgeSide || emoji.height() > kBadgeSide)
        emoji = emoji.scaled(kBadgeSide, kBadgeSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QImage out(kBadgeSide, kBadgeSide, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawRoundedRect(QRectF(0, 0, kBadgeSide, kBadgeSide), kBadgeSide / 6.0, kBadgeSide / 6.0);
    p.drawImage((kBadgeSide - emoji.width()) / 2, (kBadgeSide - emoji.height()) / 2, emoji);
    p.end();
    return out.convertToFormat(QImage::Format_ARGB32);
}

void checkFont(const QList<Entry>& entries)
{
    const QFont font = emojiFont(kProbePixelSize);
    const QString family = QFontInfo(font).family();
    if (family != kFamily)
        fail(QStringLiteral("font \"%1\" not found (got \"%2\"); install fonts-noto-color-emoji")
                 .arg(kFamily, family));
    const QFontMetrics metrics(font);
    for (const Entry& e : entries) {
        for (char32_t cp : e.emoji.toUcs4()) {
            if (cp == 0xFE0F) // variation selector: shapes the glyph, has none of its own
                continue;
            if (!metrics.inFontUcs4(cp))
                fail(QStringLiteral("\"%1\": U+%2 is not in %3")
                         .arg(e.word, QString::number(uint(cp), 16).toUpper(), kFamily));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--badges")) {
        const QList<Entry> entries = readWords(args[2]);
        checkFont(entries);
        for (const Entry& e : entries) {
            const QString path = args[3] + u'/' + e.word + QStringLiteral(".png");
            if (!renderBadge(e).save(path, "PNG"))
                fail(QStringLiteral("cannot write %1").arg(path));
        }
        return 0;
    }
    if (args.size() != 3) {
        std::fprintf(stderr,
            "usage: render-emoji WORDS.tsv OUTDIR\n"
            "       render-emoji --badges DRAWINGS.tsv OUTDIR\n");
        return 2;
    }

    const QList<Entry> entries = readWords(args[1]);
    checkFont(entries);

    for (const Entry& e : entries) {
        const QString path = args[2] + u'/' + e.word + QStringLiteral(".jpg");
        if (!renderPicture(e).save(path, "JPG", kJpegQuality))
            fail(QStringLiteral("cannot write %1").arg(path));
    }
    return 0;
}
