#include "core/text/textcase.h"

#include <QLocale>

namespace tessaro {
namespace {

QChar singleOr(const QString& mapped, QChar original) {
    return mapped.size() == 1 ? mapped.front() : original;
}

} // namespace

QString lowerCase(QStringView text) {
    return QLocale::system().toLower(text.toString());
}

QChar lowerChar(QChar ch) {
    return singleOr(QLocale::system().toLower(QString(ch)), ch);
}

QChar upperChar(QChar ch) {
    return singleOr(QLocale::system().toUpper(QString(ch)), ch);
}

} // namespace tessaro
