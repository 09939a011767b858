#pragma once

#include "store/store.h"

namespace varenso {

/// A private copy in memory of some rows of a table: load it, work on `memory()`, and save it back.
///
/// A failure throws an `Error` titled "FileSync - " and the operation, and leaves the stored table as it was.
class FileSync {
public:
    FileSync(Store& disk, const Table& table);

    /// Holds the one table, under the same declaration as on disk.
    Store& memory() { return memory_; }

    /// Walks the table in this key's order. The limits apply to one of its fields.
    void SetRangeKey(const Key& key);
    void SetRangeValue(const Field& field, Value value);
    void SetRangeLimits(const Field& field, Value low, Value high);
    void ClearRange();
    void SetFilter(Condition filter) { filter_ = std::move(filter); }
    /// 0 takes every selected row.
    void SetRecordsToRead(int count) { recordsToRead_ = count; }

    /// Empties the copy.
    void Reset();
    void Load();
    /// Replaces the stored rows of the loaded selection with the copy's. It nests inside a caller's
    /// transaction. It refuses without a good `Load`, and after one that `SetRecordsToRead` cut short.
    void Save();
    /// Ends the work, saving first if `saveOnKill`. A second call does nothing.
    void Kill();

    bool loadSuccess() const { return loaded_.has_value(); }

    bool saveOnKill = false;
    /// `Save` first copies the whole table to its file name followed by ".TBLbak".
    bool backupOnSave = true;

private:
    void Backup();
    Error failure(const QString& operation, const QString& text, const Error& cause) const;

    Store& disk_;
    const Table& table_;
    Store memory_{Database::scratch()};

    const Key* rangeKey_ = nullptr;
    Condition limits_;
    Condition filter_;
    int recordsToRead_ = 0;

    std::optional<Selection> loaded_;
    bool cutShort_ = false;
    bool killed_ = false;
};

} // namespace varenso
