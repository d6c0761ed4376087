#include "squarejson.h"

#include "outputjson.h"

#include <QHash>

namespace zv::cli {
namespace {

// The UTF-8 JSON of a rating, kept by digit and count.
const QByteArray &traitJsonOnce(const TraitRating &rating) {
    static QHash<int, QByteArray> made;
    const int key = rating.digit * 1000 + rating.count;
    auto found = made.constFind(key);
    if (found == made.constEnd())
        found = made.insert(key, traitJson(rating).toUtf8());
    return *found;
}

} // namespace

QByteArray squareJsonLine(const QString &isoDate, const QString &digits, const std::array<TraitRating, 9> &ratings) {
    QByteArray line;
    line.reserve(1024);
    // The date and the digits are ASCII digits and "-": nothing in them needs escaping.
    line += "{\"date\":\"";
    line += isoDate.toLatin1();
    line += "\",\"digits\":\"";
    line += digits.toLatin1();
    line += "\",\"traits\":[";
    for (size_t i = 0; i < ratings.size(); ++i) {
        if (i > 0)
            line += ',';
        line += traitJsonOnce(ratings[i]);
    }
    line += "]}";
    return line;
}

} // namespace zv::cli
