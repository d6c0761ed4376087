#pragma once

#include <QString>

namespace zv::cli {

// A JSON string literal, escaped per RFC 8259; non-ASCII text stays as UTF-8 characters.
QString jsonString(const QString &text);

// Builds one JSON object with its keys in the order they are added (QJsonObject sorts them).
class JsonObject {
public:
    JsonObject &add(const QString &key, const QString &value);
    JsonObject &add(const QString &key, const char *value) { return add(key, QString::fromUtf8(value)); }
    JsonObject &add(const QString &key, int value);
    JsonObject &add(const QString &key, bool value);
    JsonObject &addRaw(const QString &key, const QString &json);
    QString toString() const { return m_body + QLatin1Char('}'); }

private:
    QString m_body = QStringLiteral("{");
};

// Joins already serialised JSON values into an array.
QString jsonArray(const QStringList &values);

} // namespace zv::cli
