/*
 * Turns a record into a fixed-size byte block and back by walking one table of fields. For each
 * field, std::visit passes the stored member alternative to the put or get overload for its type,
 * which moves the value between the record and a RecordWriter or RecordReader at the field's
 * offset. A new kind of member therefore needs a variant alternative and both overloads, or the
 * code does not compile.
 */
#pragma once

#include "core/io/fields.h"

#include <QList>
#include <QStringList>

#include <variant>
#include <vector>

namespace tessaro {

// The byte layout of a record type as one table of (offset, member) pairs, used both to encode
// and to decode, so a field's offset is written down exactly once.
template <typename Rec> class RecordLayout {
public:
    struct Text {
        QString Rec::*member;
        int capacity;
    };
    // count strings of capacity bytes, one after another.
    struct Texts {
        QStringList Rec::*member;
        int count;
        // Each string takes capacity + 1 bytes, so three strings of capacity 10 at offset 20 start
        // at 20, 31 and 42.
        int capacity;
    };
    // count Booleans, one byte each.
    struct Flags {
        QList<bool> Rec::*member;
        int count;
    };
    using Member = std::variant<bool Rec::*, qint32 Rec::*, double Rec::*, Text, Texts, Flags>;
    struct Field {
        int offset;
        Member member;
    };

    // Offsets are taken as given: nothing here checks that the fields lie within size or do not
    // overlap.
    RecordLayout(int size, std::vector<Field> fields)
        : m_size(size)
        , m_fields(std::move(fields)) {}

    int size() const { return m_size; }

    QByteArray encode(const Rec& rec) const {
        RecordWriter w(m_size);
        for (const Field& f : m_fields)
            std::visit([&](const auto& m) { put(w, f.offset, rec, m); }, f.member);
        return w.bytes();
    }

    // A record read from bytes; fields the layout does not list keep their defaults.
    Rec decode(QByteArrayView bytes) const {
        Rec rec;
        decode(bytes, rec);
        return rec;
    }

    // Assigns only the listed members, so a caller can pass a filled record and keep the rest;
    // lists are replaced, not appended to.
    void decode(QByteArrayView bytes, Rec& rec) const {
        const RecordReader r(bytes);
        for (const Field& f : m_fields)
            std::visit([&](const auto& m) { get(r, f.offset, rec, m); }, f.member);
    }

private:
    static void put(RecordWriter& w, int at, const Rec& rec, bool Rec::*m) {
        w.setBoolean(at, rec.*m);
    }
    static void put(RecordWriter& w, int at, const Rec& rec, qint32 Rec::*m) {
        w.setInt32(at, rec.*m);
    }
    // A double member goes through the date conversion, so a double that is not a date needs a
    // kind of its own.
    static void put(RecordWriter& w, int at, const Rec& rec, double Rec::*m) {
        w.setDate(at, rec.*m);
    }
    static void put(RecordWriter& w, int at, const Rec& rec, const Text& t) {
        w.setString(at, t.capacity, rec.*(t.member));
    }
    static void put(RecordWriter& w, int at, const Rec& rec, const Texts& t) {
        const QStringList& list = rec.*(t.member);
        // A list shorter than count is filled up with empty strings, and entries beyond count are
        // not written.
        for (int i = 0; i < t.count; ++i)
            w.setString(at + i * (t.capacity + 1), t.capacity, list.value(i));
    }
    static void put(RecordWriter& w, int at, const Rec& rec, const Flags& f) {
        const QList<bool>& list = rec.*(f.member);
        // Flags missing from the list are written as false, the default that value() gives past
        // the end.
        for (int i = 0; i < f.count; ++i)
            w.setBoolean(at + i, list.value(i));
    }

    static void get(const RecordReader& r, int at, Rec& rec, bool Rec::*m) {
        rec.*m = r.boolean(at);
    }
    static void get(const RecordReader& r, int at, Rec& rec, qint32 Rec::*m) {
        rec.*m = r.int32(at);
    }
    static void get(const RecordReader& r, int at, Rec& rec, double Rec::*m) {
        rec.*m = r.date(at);
    }
    static void get(const RecordReader& r, int at, Rec& rec, const Text& t) {
        rec.*(t.member) = r.string(at, t.capacity);
    }
    static void get(const RecordReader& r, int at, Rec& rec, const Texts& t) {
        QStringList list;
        for (int i = 0; i < t.count; ++i)
            list.append(r.string(at + i * (t.capacity + 1), t.capacity));
        rec.*(t.member) = list;
    }
    static void get(const RecordReader& r, int at, Rec& rec, const Flags& f) {
        QList<bool> list;
        for (int i = 0; i < f.count; ++i)
            list.append(r.boolean(at + i));
        rec.*(f.member) = list;
    }

    int m_size;
    std::vector<Field> m_fields;
};

} // namespace tessaro
