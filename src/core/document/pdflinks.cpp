#include "pdflinks.h"

#include <QRegularExpression>
#include <QStringList>

namespace zv {
namespace {

// The object numbers of the pages, in page order, from the single page tree Qt writes.
QList<int> pageObjects(const QByteArray &pdf) {
    static const QRegularExpression kids(QStringLiteral("/Type /Pages\\s*/Kids\\s*\\[([^\\]]*)\\]"));
    static const QRegularExpression reference(QStringLiteral("(\\d+) 0 R"));
    QList<int> pages;
    const QRegularExpressionMatch tree = kids.match(QString::fromLatin1(pdf));
    if (!tree.hasMatch())
        return pages;
    for (auto it = reference.globalMatch(tree.captured(1)); it.hasNext();)
        pages << it.next().captured(1).toInt();
    return pages;
}

struct Trailer {
    int size = 0;
    int root = 0;
    int info = 0;
    qint64 previousXref = -1;
};

Trailer lastTrailer(const QString &text) {
    Trailer trailer;
    const qsizetype at = text.lastIndexOf(QLatin1String("trailer"));
    if (at < 0)
        return trailer;
    const QString tail = text.mid(at);
    const auto number = [&](const char *pattern) {
        const QRegularExpressionMatch m = QRegularExpression(QLatin1String(pattern)).match(tail);
        return m.hasMatch() ? m.captured(1).toLongLong() : -1;
    };
    trailer.size = int(number("/Size (\\d+)"));
    trailer.root = int(number("/Root (\\d+) 0 R"));
    trailer.info = int(number("/Info (\\d+) 0 R"));
    trailer.previousXref = number("startxref\\s+(\\d+)");
    return trailer;
}

} // namespace

QByteArray linkAnchorsInside(const QByteArray &pdf, const std::map<QString, AnchorPlace> &anchors, double pageHeight) {
    // Latin-1 maps byte for byte, so offsets in the text are offsets in the file.
    const QString text = QString::fromLatin1(pdf);
    const Trailer trailer = lastTrailer(text);
    const QList<int> pages = pageObjects(pdf);
    if (trailer.size <= 0 || trailer.root <= 0 || trailer.previousXref < 0 || pages.isEmpty())
        return pdf;

    // A link annotation of Qt's whose web address is "#name", with nothing of another object in between.
    static const QRegularExpression link(
        QStringLiteral("(\\d+) 0 obj\\s*<<\\s*/Type /Annot\\s*/Subtype /Link\\s*/Rect \\[([^\\]]*)\\]"
                       "(?:(?!endobj).)*?/S /URI\\s*/URI \\(#([A-Za-z0-9_.-]+)\\)"),
        QRegularExpression::DotMatchesEverythingOption);

    QByteArray update = pdf;
    if (!update.endsWith('\n'))
        update += '\n';
    QList<std::pair<int, qsizetype>> written; // object number, offset
    for (auto it = link.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const auto anchor = anchors.find(m.captured(3));
        if (anchor == anchors.end() || anchor->second.page >= pages.size())
            continue;
        const int object = m.captured(1).toInt();
        written.append({object, update.size()});
        update += QByteArray::number(object) + " 0 obj\n<<\n/Type /Annot\n/Subtype /Link\n/Rect [" +
                  m.captured(2).toLatin1() + "]\n/Border [0 0 0]\n/Dest [" +
                  QByteArray::number(pages[anchor->second.page]) + " 0 R /XYZ null " +
                  QByteArray::number(pageHeight - anchor->second.top, 'f', 2) + " null]\n>>\nendobj\n";
    }
    if (written.isEmpty())
        return pdf;

    const qsizetype xref = update.size();
    update += "xref\n";
    for (const auto &[object, offset] : written) {
        update += QByteArray::number(object) + " 1\n";
        update += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n"; // entries are 20 bytes
    }
    update += "trailer\n<<\n/Size " + QByteArray::number(trailer.size) + "\n/Root " + QByteArray::number(trailer.root) +
              " 0 R\n";
    if (trailer.info > 0)
        update += "/Info " + QByteArray::number(trailer.info) + " 0 R\n";
    update += "/Prev " + QByteArray::number(trailer.previousXref) + "\n>>\nstartxref\n" + QByteArray::number(xref) +
              "\n%%EOF\n";
    return update;
}

} // namespace zv
