#include "jsonwriter.h"

#include <QStringList>

namespace zv::cli {

QString jsonString(const QString &text) {
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\b': out += QLatin1String("\\b"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

JsonObject &JsonObject::add(const QString &key, const QString &value) { return addRaw(key, jsonString(value)); }

JsonObject &JsonObject::add(const QString &key, int value) { return addRaw(key, QString::number(value)); }

JsonObject &JsonObject::add(const QString &key, bool value) {
    return addRaw(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

JsonObject &JsonObject::addRaw(const QString &key, const QString &json) {
    if (m_body.size() > 1)
        m_body += QLatin1Char(',');
    m_body += jsonString(key) + QLatin1Char(':') + json;
    return *this;
}

QString jsonArray(const QStringList &values) {
    return QLatin1Char('[') + values.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace zv::cli
