/*
 * Loads one folder path from a single-record file and writes it back whole. Reading and writing
 * both use offset 0 and the limit kSize - 1 = 255, and must change together.
 */
#include "core/startup/mainfolder.h"

#include "core/io/fields.h"
#include "core/io/recordfile.h"

namespace tessaro {

MainFolder::MainFolder(QString path)
    : m_path(std::move(path)) {}

bool MainFolder::InitFMainFolder() {
    OneRecordFile file(m_path, kSize);
    if (!file.exists()) {
        // Dropped first, so the new record is empty even after an earlier setFolder.
        m_folder.clear();
        return UpdateFMainFolder();
    }
    const auto bytes = file.read();
    if (!bytes) {
        m_error = file.errorString();
        return false;
    }
    m_folder = RecordReader(*bytes).string(0, kSize - 1);
    return true;
}

bool MainFolder::UpdateFMainFolder() {
    RecordWriter w(kSize);
    w.setString(0, kSize - 1, m_folder);
    OneRecordFile file(m_path, kSize);
    if (!file.write(w.bytes())) {
        m_error = file.errorString();
        return false;
    }
    return true;
}

} // namespace tessaro
