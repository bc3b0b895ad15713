#include "core/titles/exifelstore.h"

#include <algorithm>

#include "core/io/recordfile.h"

namespace tessaro {

ExifElStore::ExifElStore(QString path)
    : m_path(std::move(path)) {}

bool ExifElStore::InitFExifEl() {
    RecordFile file(m_path, ExifElRec::kSize);
    if (!file.create()) {
        m_error = file.errorString();
        return false;
    }
    m_mustBuild = file.count() == 0;
    return true;
}

std::optional<ExifTagList> ExifElStore::GetAllExifFile(bool onlySelected) {
    RecordFile file(m_path, ExifElRec::kSize);
    const auto records = file.readAll();
    if (!records) {
        m_error = file.errorString();
        return std::nullopt;
    }
    ExifTagList tags = decodeAll<ExifElRec>(*records);
    if (onlySelected)
        tags.removeIf([](const ExifElRec& tag) { return !tag.isSelected(); });
    return tags;
}

bool ExifElStore::WriteFExifEl(const ExifTagList& tags) {
    RecordFile file(m_path, ExifElRec::kSize);
    if (!file.rewrite(encodeAll(tags))) {
        m_error = file.errorString();
        return false;
    }
    // Set only after a successful rewrite, so a rebuild still due stays due when writing fails.
    m_mustBuild = tags.isEmpty();
    return true;
}

ExifTagList WithChosenTags(const ExifTagList& database, const ExifTagList& chosen) {
    const auto sameTag = [](const ExifElRec& a, const ExifElRec& b) {
        return a.ElTagnbr == b.ElTagnbr && a.ElTag == b.ElTag;
    };
    ExifTagList tags;
    for (ExifElRec tag : chosen) {
        tag.ElSelected = ExifElRec::kSelected;
        tags.append(tag);
    }
    for (ExifElRec tag : database) {
        if (std::any_of(chosen.cbegin(), chosen.cend(),
                        [&](const ExifElRec& one) { return sameTag(one, tag); }))
            continue;
        tag.ElSelected = ExifElRec::kUnselected;
        tags.append(tag);
    }
    return tags;
}

} // namespace tessaro
