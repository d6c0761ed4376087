#include "wholereading.h"

#include <QBuffer>
#include <QLocale>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QUrl>

#include <map>

namespace zv {
namespace {

constexpr int kTitleLevel = 1;
constexpr int kPartLevel = 2;
constexpr int kFrontLevel = 2;
constexpr int kSectionLevel = 3; // level-1 sections; level 2 goes one deeper

QString nameOf(const Reading &reading) { return reading.request.personName.trimmed(); }

QString withoutAccelerator(const QString &caption) { return QString(caption).remove(QLatin1Char('&')); }

// The picture as a data: URL. The document finds it under that name, and the HTML export carries it
// inside the file, so no picture file is needed to show either.
QString embedImage(QTextDocument &document, const QImage &image, const char *format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    const QString name = QStringLiteral("data:image/%1;base64,").arg(QString::fromLatin1(format).toLower()) +
                         QString::fromLatin1(bytes.toBase64());
    document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    return name;
}

// Builds the document top to bottom with one cursor.
class WholeReadingBuilder {
public:
    WholeReadingBuilder(const Reading &reading, const TextFont &font)
        : m_reading(reading), m_font(font), m_document(std::make_unique<QTextDocument>()), m_cursor(m_document.get()) {
        m_document->setDefaultFont(font.font);
        m_document->setMetaInformation(QTextDocument::DocumentTitle, wholeReadingTitle(reading));
        m_body = font.bodyFormat();
        m_heading = font.headingFormat();
        m_heading.setFontUnderline(false);
    }

    std::unique_ptr<QTextDocument> build() {
        addTitle();
        addSigns();
        addTraits();
        addNameNumber();
        addContents();
        addParts();
        return std::move(m_document);
    }

private:
    void startBlock(int headingLevel = 0, bool newPage = false, Qt::Alignment alignment = Qt::AlignLeft) {
        QTextBlockFormat format;
        format.setHeadingLevel(headingLevel);
        format.setAlignment(alignment);
        if (headingLevel > 0) {
            format.setTopMargin(m_font.font.pointSizeF() > 0 ? m_font.font.pointSizeF() : 12);
            format.setBottomMargin(4);
        }
        if (newPage)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        if (m_firstBlock) {
            m_cursor.setBlockFormat(format);
            m_firstBlock = false;
        } else {
            m_cursor.insertBlock(format);
        }
    }

    void addHeading(const QString &text, int level, const QString &anchor = {}, bool newPage = false) {
        startBlock(level, newPage);
        QTextCharFormat format = m_heading;
        if (level == kPartLevel && newPage) // a page-opening title stands above the headings under it
            format.setFontPointSize(m_heading.fontPointSize() * 1.3);
        if (!anchor.isEmpty()) {
            format.setAnchor(true);
            format.setAnchorNames({anchor});
        }
        m_cursor.insertText(text, format);
    }

    void addParagraph(const QString &text, Qt::Alignment alignment = Qt::AlignLeft) {
        startBlock(0, false, alignment);
        m_cursor.insertText(text, m_body);
    }

    void addTitle() {
        startBlock(kTitleLevel, false, Qt::AlignHCenter);
        QTextCharFormat title = m_heading;
        title.setFontPointSize(m_heading.fontPointSize() * 1.5);
        m_cursor.insertText(wholeReadingTitle(m_reading), title);
        addParagraph(QStringLiteral("Гадание «Звездослова»"), Qt::AlignHCenter);
    }

    // A table with a thin frame and no gaps, one row per entry.
    QTextTable *addTable(int rows, int columns) {
        startBlock();
        QTextTableFormat format;
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorder(0.5);
        format.setCellPadding(4);
        format.setCellSpacing(0);
        format.setBorderCollapse(true);
        return m_cursor.insertTable(rows, columns, format);
    }

    void setCell(QTextTable &table, int row, int column, const QString &text) {
        QTextCursor cell = table.cellAt(row, column).firstCursorPosition();
        cell.insertText(text, m_body);
    }

    void setCellImage(QTextTable &table, int row, int column, const QString &imageName) {
        if (imageName.isEmpty())
            return;
        QTextImageFormat image;
        image.setName(imageName);
        table.cellAt(row, column).firstCursorPosition().insertImage(image);
    }

    void leaveTable() { m_cursor.movePosition(QTextCursor::End); }

    void addSigns() {
        std::vector<std::pair<QString, QString>> rows;
        for (const SystemInfo &info : horoscopeSystems()) {
            const QString sign = m_reading.record.sign(info.system);
            if (!sign.isEmpty())
                rows.emplace_back(QString::fromUtf16(info.rootText), sign);
        }
        if (rows.empty())
            return;
        addHeading(QStringLiteral("Знаки"), kFrontLevel);
        QTextTable *table = addTable(int(rows.size()), 2);
        for (int row = 0; row < int(rows.size()); ++row) {
            setCell(*table, row, 0, rows[size_t(row)].first);
            setCell(*table, row, 1, rows[size_t(row)].second);
        }
        leaveTable();
        addSignPictures();
    }

    void addSignPictures() {
        std::vector<const SignPicture *> shown;
        for (const SignPicture &picture : m_reading.signPictures) {
            if (!picture.image.isNull())
                shown.push_back(&picture);
        }
        if (shown.empty())
            return;
        QTextTable *table = addTable(2, int(shown.size()));
        for (int column = 0; column < int(shown.size()); ++column) {
            const SignPicture &picture = *shown[size_t(column)];
            setCellImage(*table, 0, column, embedImage(*m_document, picture.image, "JPEG"));
            const QString caption = picture.system == System::China ? QStringLiteral("Символ года")
                                                                    : QStringLiteral("Знак Зодиака");
            setCell(*table, 1, column, QStringLiteral("%1: %2").arg(caption, picture.hint));
        }
        leaveTable();
    }

    void addTraits() {
        addHeading(QStringLiteral("Квадрат Пифагора"), kFrontLevel);
        addParagraph(QStringLiteral("Цифры даты рождения: %1").arg(m_reading.squareDigits));
        QTextTable *table = addTable(int(m_reading.traits.size()) + 1, 4);
        const QStringList header = {QStringLiteral("Качество"), QStringLiteral("Цифры"), QStringLiteral("Звёзды"),
                                    QStringLiteral("Что это значит")};
        for (int column = 0; column < header.size(); ++column)
            setCell(*table, 0, column, header[column]);
        std::map<QString, QString> starNames; // one embedded copy of each star picture
        for (size_t i = 0; i < m_reading.traits.size(); ++i) {
            const TraitRating &trait = m_reading.traits[i];
            const int row = int(i) + 1;
            setCell(*table, row, 0, withoutAccelerator(trait.caption));
            setCell(*table, row, 1,
                    trait.count == 0 ? QStringLiteral("нет «%1»").arg(trait.digit)
                                     : QString(trait.count, QChar(u'0' + trait.digit)));
            const StarPicture &stars = m_reading.stars[i];
            if (!stars.image.isNull()) {
                QString &name = starNames[stars.path];
                if (name.isEmpty())
                    name = embedImage(*m_document, stars.image, "PNG");
                setCellImage(*table, row, 2, name);
            }
            setCell(*table, row, 3, trait.hint.trimmed());
        }
        leaveTable();
    }

    void addNameNumber() {
        if (!m_reading.nameNumber)
            return;
        addHeading(QStringLiteral("Число имени"), kFrontLevel);
        addParagraph(QStringLiteral("Имя «%1» даёт число %2.").arg(nameOf(m_reading)).arg(*m_reading.nameNumber));
    }

    int depthOf(int node) const {
        int depth = 0;
        for (int p = m_reading.tree[size_t(node)].parent; p >= 0; p = m_reading.tree[size_t(p)].parent)
            ++depth;
        return depth;
    }

    void addContents() {
        if (m_reading.tree.empty())
            return;
        addHeading(QStringLiteral("Содержание"), kFrontLevel, {}, true);
        for (int node = 0; node < int(m_reading.tree.size()); ++node) {
            QTextBlockFormat format;
            format.setIndent(depthOf(node));
            m_cursor.insertBlock(format);
            QTextCharFormat link = m_body;
            link.setAnchor(true);
            link.setAnchorHref(QLatin1Char('#') + anchorOfNode(node));
            link.setForeground(QColor(0x1a, 0x3d, 0x8f));
            if (m_reading.tree[size_t(node)].parent < 0)
                link.setFontWeight(QFont::Bold);
            m_cursor.insertText(m_reading.tree[size_t(node)].text.trimmed(), link);
        }
    }

    // The block of the document that holds the heading of a section node whose part text begins at
    // `base`. A node's position is that of its heading's leading line break, so the heading is that
    // block or one of the next two; the first whose text starts with the heading wins.
    QTextBlock headingBlock(int base, const TreeNode &node) const {
        const QTextBlock first = m_document->findBlock(base + node.pos);
        const QString heading = node.text.trimmed();
        QTextBlock block = first;
        for (int step = 0; step < 3 && block.isValid(); ++step, block = block.next()) {
            if (!heading.isEmpty() && block.text().trimmed().startsWith(heading))
                return block;
        }
        return node.pos > 0 && first.next().isValid() ? first.next() : first;
    }

    void markHeading(const QTextBlock &block, int level, const QString &anchor) {
        QTextCursor cursor(block);
        QTextBlockFormat format;
        format.setHeadingLevel(level);
        cursor.mergeBlockFormat(format);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat target;
        target.setAnchor(true);
        target.setAnchorNames({anchor});
        cursor.mergeCharFormat(target);
    }

    void addParts() {
        for (int root = 0; root < int(m_reading.tree.size()); ++root) {
            if (m_reading.tree[size_t(root)].parent >= 0)
                continue;
            addHeading(m_reading.tree[size_t(root)].text, kPartLevel, anchorOfNode(root), true);
            const int part = m_reading.partOfNode(root);
            if (part < 0 || !m_reading.parts[size_t(part)].document)
                continue;
            startBlock();
            const int base = m_cursor.position();
            m_cursor.insertFragment(QTextDocumentFragment(m_reading.parts[size_t(part)].document.get()));
            for (int node = root + 1; node < int(m_reading.tree.size()) && m_reading.tree[size_t(node)].parent >= 0;
                 ++node) {
                const TreeNode &section = m_reading.tree[size_t(node)];
                if (section.pos < 0)
                    continue;
                markHeading(headingBlock(base, section), kSectionLevel + std::min(section.level, 2) - 1,
                            anchorOfNode(node));
            }
            m_cursor.movePosition(QTextCursor::End);
        }
    }

    const Reading &m_reading;
    const TextFont &m_font;
    std::unique_ptr<QTextDocument> m_document;
    QTextCursor m_cursor;
    QTextCharFormat m_body;
    QTextCharFormat m_heading;
    bool m_firstBlock = true;
};

} // namespace

std::unique_ptr<QTextDocument> buildWholeReading(const Reading &reading, const TextFont &font) {
    return WholeReadingBuilder(reading, font).build();
}

QString anchorOfNode(int node) { return QStringLiteral("node%1").arg(node); }

QString wholeReadingTitle(const Reading &reading) {
    const QString date = QLocale(QLocale::Russian).toString(reading.request.birthDate, QStringLiteral("d MMMM yyyy"));
    const QString dateText = QStringLiteral("%1 года").arg(date);
    const QString name = nameOf(reading);
    return name.isEmpty() ? dateText : QStringLiteral("%1, %2").arg(name, dateText);
}

QString wholeReadingFileName(const Reading &reading) {
    // Year first and no dots: a dot would make the year look like an extension to the save dialog.
    const QString date = reading.request.birthDate.toString(Qt::ISODate);
    const QString name = nameOf(reading);
    return name.isEmpty() ? date : QStringLiteral("%1 %2").arg(name, date);
}

} // namespace zv
