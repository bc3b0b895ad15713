#pragma once

#include <QString>

namespace tessaro {

// "MainFolder.dat": one 256-byte record holding the main folder of the storage tree.
class MainFolder {
public:
    static constexpr int kSize = 256;

    explicit MainFolder(QString path);

    // Reads the record, creating it holding an empty folder when missing.
    bool InitFMainFolder();
    bool UpdateFMainFolder();

    const QString& folder() const { return m_folder; }
    void setFolder(const QString& folder) { m_folder = folder; }
    const QString& errorString() const { return m_error; }

private:
    QString m_path;
    QString m_folder;
    QString m_error;
};

} // namespace tessaro
