#include "namekey.h"

namespace zv {

QString nameKey(QStringView name) {
    QString key(name.size(), Qt::Uninitialized);
    QChar *out = key.data();
    for (const QChar c : name)
        *out++ = QChar(nameKeyChar(c.unicode()));
    return key;
}

bool nameStartsWith(QStringView text, QStringView prefix) {
    if (prefix.size() > text.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (nameKeyChar(text[i].unicode()) != nameKeyChar(prefix[i].unicode()))
            return false;
    }
    return true;
}

bool sameName(QStringView a, QStringView b) { return a.size() == b.size() && nameStartsWith(a, b); }

} // namespace zv
