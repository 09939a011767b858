/*
 * Loads rows of a disk table into a memory table, where they can be changed, and puts them back by
 * replacing what was loaded. The range is set first, then Load, then Save or Kill. Load remembers
 * the selection it used, and Save deletes by that one, so a range changed in between has no effect
 * on it.
 */
#include "core/file_sync.h"

#include "core/opening.h"
#include "core/table_copy.h"

#include <utility>

namespace varenso {
namespace {

const char* const readingError = "Error Reading the Physical file.\nFileName:";
const char* const readOnlyError = "Error Opening the Physical file.\nThe File is Read Only.\nFileName:";

} // namespace

FileSync::FileSync(Store& disk, const Table& table) : disk_{disk}, table_{table} {
    memory_.create(table_);
}

// Only the address is kept, so the key must outlive the last Load that uses it. Limits set earlier
// are dropped, so they have to be set after the key.
void FileSync::SetRangeKey(const Key& key) {
    rangeKey_ = &key;
    limits_ = {};
}

void FileSync::SetRangeValue(const Field& field, Value value) {
    limits_ = {field, Condition::Alike, std::move(value)};
}

// Both ends belong to the range: 10 to 20 takes rows with 10 and with 20.
void FileSync::SetRangeLimits(const Field& field, Value low, Value high) {
    limits_ = Condition{field, Condition::AtLeast, std::move(low)} &&
              Condition{field, Condition::AtMost, std::move(high)};
}

void FileSync::ClearRange() {
    rangeKey_ = nullptr;
    limits_ = {};
}

void FileSync::Reset() {
    Selection{memory_, table_}.remove();
}

void FileSync::Load() {
    // Forgotten first, so that Save refuses after a Load that failed.
    loaded_.reset();
    Reset();
    try {
        ensureTable(disk_, table_);
    } catch (const Error& error) {
        throw failure("Open", "Error Opening the Physical file.\nFile:", error);
    }

    const Selection walk = rangeKey_ ? Selection{disk_, table_, *rangeKey_} : Selection{disk_, table_};
    const Selection selected = walk.where(limits_ && filter_);
    Transaction transaction{memory_};
    try {
        // One row beyond the count tells whether any were left behind.
        const int limit = recordsToRead_ > 0 ? recordsToRead_ + 1 : Selection::noLimit;
        // With 50 records to read, 51 are asked for. If 51 come, the last is dropped and the load
        // counts as cut short; if exactly 50 come, it is complete.
        std::vector<AnyRow> rows = selected.take(limit);
        cutShort_ = std::ssize(rows) == limit;
        if (cutShort_)
            rows.pop_back();
        for (const AnyRow& row : rows)
            memory_.insert(table_, *row);
    } catch (const Error& error) {
        const bool isRead = error.warning().number == 35;
        throw failure("Load", isRead ? readingError : "Error Writing the Memory file.\nFileName:", error);
    }
    transaction.commit();
    loaded_ = selected;
}

void FileSync::Save() {
    // Save deletes the whole selection, so after a load that was cut short the rows left behind
    // would be lost.
    if (!loaded_ || cutShort_)
        throw Error::refusal("The Memory File was not completely loaded.", "FileSync - Save");

    std::optional<Transaction> transaction;
    try {
        transaction.emplace(disk_, std::chrono::seconds{12});
        if (backupOnSave)
            Backup();
        // Deleting and writing back share one transaction with the backup, so the disk never keeps
        // the gap between them.
        loaded_->remove();
        copyRows(Selection{memory_, table_}, disk_, table_);
        transaction->commit();
    } catch (const Error& error) {
        if (error.fault() == Fault::AccessDenied)
            throw failure("Save", readOnlyError, error);
        // An empty transaction here means that it could not even be started.
        throw failure(transaction ? "Save" : "TransactionStart", readingError, error);
    }
}

void FileSync::Kill() {
    // The flag is set before saving, so a second call does nothing even if Save threw. With a
    // record limit set, nothing is saved here.
    if (!std::exchange(killed_, true) && saveOnKill && recordsToRead_ == 0)
        Save();
}

void FileSync::Backup() {
    // There is one backup, of the whole table and not just the range. It replaces the former one
    // and has no keys.
    TableCopy backup{table_, ".TBLbak"};
    backup.keys = {};
    disk_.drop(backup);
    disk_.create(backup);
    copyRows(Selection{disk_, table_}, disk_, backup);
}

Error FileSync::failure(const QString& operation, const QString& text, const Error& cause) const {
    const QString code = QString::number(static_cast<int>(cause.fault()));
    return Error::refusal(text + fileOf(disk_, table_) + "\nError(" + code + ") " + cause.text(),
                          "FileSync - " + operation);
}

} // namespace varenso
