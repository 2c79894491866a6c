// The record manager against SQLite: the same columns and indexes, prepared statements, a
// write-ahead log without syncing, and one transaction for each change.

#include <sqlite3.h>

#include <filesystem>
#include <memory>

#include "bench/contacts.h"
#include "bench/measure.h"
#include "platform/bytes.h"

namespace tarvo::bench {
namespace {

// Owns one open log from the initializer of fd_ to the destructor. Its four operations have the
// same names as those of SqliteLog, so that measure can drive either through the same lambdas.
class OurLog {
 public:
  ~OurLog() { require(CLOSE_FILE8(fd_) == IOGOOD, "close"); }

  void add(Record& record) const { require(ADDREC8(fd_, record.bytes()) == IOGOOD, "add"); }
  void find(Record& record) const { read(last_name_key, record); }
  int walk_by_firm() const { return walk(fd_, firm_key); }
  // DELREC8 is told neither key nor number, so the read before it has to make the wanted record
  // the current one.
  void remove(Record& record) const {
    read(recno_key, record);
    require(DELREC8(fd_) == IOGOOD, "delete");
  }

 private:
  void read(int key, Record& record) const {
    // The key is selected anew for each read, because finds go by last name and deletes by record
    // number.
    require(SELECTINX8(fd_, key) == IOGOOD && EXACTKEY8(fd_, record.bytes()) == IOGOOD, "find");
  }

  int fd_ = filled_log(0);
};

class SqliteLog {
 public:
  SqliteLog() {
    // A repetition finds the database of the one before it in the same folder, and CREATE TABLE
    // would fail on the table that is already there.
    std::filesystem::remove("contacts.db");
    sqlite3* handle = nullptr;
    require(sqlite3_open("contacts.db", &handle) == SQLITE_OK, "open the database");
    database_.reset(handle);
    std::string schema =
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF; "
        "CREATE TABLE c (contrecno INTEGER PRIMARY KEY";
    std::string marks = "?";
    // The first field is already in the schema as the primary key, and `marks` already holds its
    // question mark.
    for (const field_def& field : cont_record.log_fields.subspan(1)) {
      schema.append(", ").append(field.name).append(is_real(field) ? " REAL" : " TEXT");
      marks += ", ?";
    }
    schema += ");";
    // The first key is left out: an INTEGER PRIMARY KEY is SQLite's own row id and needs no
    // further index.
    for (const LogKey& key : cont_record.log_keys.subspan(1)) {
      const std::string name(key.field.name);
      schema += "CREATE INDEX by_" + name + " ON c (" + name + ");";
    }
    // The table must exist before the statements below are prepared, since SQLite checks names
    // when it compiles them.
    require(sqlite3_exec(handle, schema.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, "create");
    insert_ = prepare("INSERT INTO c VALUES (" + marks + ")");
    find_ = prepare("SELECT * FROM c WHERE contlname = ? LIMIT 1");
    walk_ = prepare("SELECT * FROM c ORDER BY contfirm");
    delete_ = prepare("DELETE FROM c WHERE contrecno = ?");
  }

  void add(Record& record) {
    // Parameters count from 1, so i goes up before its use. The columns in fetch count from 0 and
    // go up after.
    for (int i = 0; const field_def& field : cont_record.log_fields)
      bind(insert_, ++i, record, field);
    finish(insert_);
  }

  void find(Record& record) {
    bind(find_, 1, record, contlname);
    require(fetch(find_, record), "find");
    // A statement that has been stepped takes no new bindings until it is reset. The reset also
    // ends its read of the database.
    sqlite3_reset(find_.get());
  }

  int walk_by_firm() {
    Record record(cont_record);
    int count = 0;
    while (fetch(walk_, record)) ++count;
    sqlite3_reset(walk_.get());
    return count;
  }

  void remove(Record& record) {
    bind(delete_, 1, record, contrecno);
    finish(delete_);
  }

 private:
  using Statement =
      std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* s) { sqlite3_finalize(s); })>;

  static bool is_real(const field_def& field) { return field.type == FieldType::real64; }

  Statement prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    require(sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &statement, nullptr) == SQLITE_OK,
            "prepare");
    return Statement(statement);
  }

  static void bind(Statement& statement, int index, const Record& record, const field_def& field) {
    if (field.type == FieldType::int32) {
      sqlite3_bind_int(statement.get(), index, record.integer(field));
    } else if (is_real(field)) {
      sqlite3_bind_double(statement.get(), index, record.real(field));
    } else {
      const std::string_view text = record.text(field);
      // The null destructor is SQLITE_STATIC: SQLite keeps the pointer and copies nothing. The
      // record must therefore stay alive and unchanged until the statement is stepped, which the
      // callers do straight after binding.
      sqlite3_bind_text(statement.get(), index, text.data(), length(text), nullptr);
    }
  }

  // Like our own reads, this leaves the whole record in the caller's buffer.
  static bool fetch(Statement& statement, Record& record) {
    sqlite3_stmt* row = statement.get();
    // The end of the rows and an error both give false. In find that fails the check, and in a
    // walk it makes the count fall short.
    if (sqlite3_step(row) != SQLITE_ROW) return false;
    // SELECT * gives the columns in the order of their creation, which was that of log_fields, so
    // one index serves both.
    for (int i = 0; const field_def& field : cont_record.log_fields) {
      if (field.type == FieldType::int32) {
        record.set_integer(field, sqlite3_column_int(row, i));
      } else if (is_real(field)) {
        record.set_real(field, sqlite3_column_double(row, i));
      } else {
        // The pointer is good until the next step or reset, and a blob has no terminator, so the
        // length is asked for separately.
        const auto* text = static_cast<const char*>(sqlite3_column_blob(row, i));
        record.set_text(field, {text, to_size(sqlite3_column_bytes(row, i))});
      }
      ++i;
    }
    return true;
  }

  static void finish(Statement& statement) {
    // No transaction is open around these statements, so each change commits by itself when its
    // step is done.
    require(sqlite3_step(statement.get()) == SQLITE_DONE, "change the database");
    sqlite3_reset(statement.get());
  }

  // Declared before the statements so that it is destroyed after them: sqlite3_close refuses a
  // database that still has statements.
  std::unique_ptr<sqlite3, decltype([](sqlite3* d) { sqlite3_close(d); })> database_;
  Statement insert_, find_, walk_, delete_;
};

// Gives each log the same work, in turns of a thousand records, so that a busy spell of the machine
// falls on all of them alike. The records are made outside the time that is measured.
template <class... Logs>
auto seconds_for_each(const std::vector<int>& numbers, auto work, Logs&... logs) {
  constexpr std::size_t turn = 1000;
  std::array<double, sizeof...(Logs)> seconds{};
  // The counts must be multiples of 1,000, as those used here are, because subspan below needs a
  // full turn of numbers left.
  for (std::size_t first = 0; first < numbers.size(); first += turn) {
    const auto take_turn = [&](auto& log) {
      std::vector<Record> records;
      for (const int recno : std::span(numbers).subspan(first, turn))
        records.push_back(contact(recno));
      // A find overwrites the record it is given, so each log gets newly made records and not
      // those that another has used.
      return seconds_for([&] {
        for (Record& record : records) work(log, record);
      });
    };
    // The comma fold runs from left to right. With two logs, the first takes records 1 to 1,000,
    // then the second takes the same, and then the first goes on with 1,001, while i keeps their
    // sums apart.
    std::size_t i = 0;
    ((seconds[i++] += take_turn(logs)), ...);
  }
  return seconds;
}

// `figure` makes a counter of the seconds that the logs have taken for one kind of work.
void measure(benchmark::State& state, int count, auto figure, auto&&... logs) {
  // The four kinds of work build on each other and must keep this order: the logs start empty,
  // finds and the walk need all the contacts, and the deletes come last.
  const std::vector<int> random_order = shuffled(count);
  std::vector<int> ascending = random_order;
  std::ranges::sort(ascending);
  const auto add = [](auto& log, Record& record) { log.add(record); };
  const auto find = [](auto& log, Record& record) { log.find(record); };
  const auto remove = [](auto& log, Record& record) { log.remove(record); };
  state.counters["add"] = figure(seconds_for_each(ascending, add, logs...));
  state.counters["find"] = figure(seconds_for_each(random_order, find, logs...));
  state.counters["walk"] =
      figure(std::array{seconds_for([&] { require(logs.walk_by_firm() == count, "walk"); })...});
  state.counters["delete"] = figure(seconds_for_each(random_order, remove, logs...));
}

void our_time_over_sqlites(benchmark::State& state) {
  // The seconds stand in the order in which the logs are passed, so a ratio below 1 means that
  // OurLog was faster.
  const auto ratio = [](auto seconds) { return seconds[0] / seconds[1]; };
  // Both logs are temporaries of one iteration. Opening and closing them falls outside the
  // counters.
  for (auto _ : state) measure(state, standard_size, ratio, OurLog(), SqliteLog());
}
BENCHMARK(our_time_over_sqlites)->Apply(few_long_runs);

void microseconds_per_operation(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  // For example, 0.5 seconds for 10,000 records is 0.5 * 1e6 / 10,000 = 50 microseconds each.
  const auto each = [count](auto seconds) { return seconds[0] * 1e6 / count; };
  for (auto _ : state) measure(state, count, each, OurLog());
}
BENCHMARK(microseconds_per_operation)->Arg(10'000)->Arg(1'000'000)->Apply(few_long_runs);

}  // namespace
}  // namespace tarvo::bench
