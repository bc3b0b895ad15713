#pragma once

#include <QLoggingCategory>
#include <QString>

#include <exiv2/exiv2.hpp>

#include <exception>

// The metadata library as the core's adapters use it; included by their sources only, so that no
// header of the library reaches the rest of the program.
namespace tessaro {

Q_DECLARE_LOGGING_CATEGORY(lcExif)

// Routes the library's messages to the program's log, lets it read HEIF and other ISO media
// files (phone pictures, CR3) and readies it for reading on several threads. Called before every
// use; the work is done once.
void SetUpExiv2();

// Runs a call into the library; whatever it throws becomes the fallback.
template <typename Result, typename Call>
Result ExivGuarded(const QString& path, Result fallback, Call call) {
    try {
        return call();
    } catch (const Exiv2::AnyError& error) {
        qCInfo(lcExif).noquote() << path << error.what();
    } catch (const std::exception& error) {
        qCWarning(lcExif).noquote() << path << error.what();
    } catch (...) {
        qCWarning(lcExif).noquote() << path << "unknown failure";
    }
    return fallback;
}

} // namespace tessaro
