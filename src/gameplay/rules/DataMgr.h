#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace volleyn {

/// One value of a data table in its text form, which is the same for a JSON number and a JSON string.
struct TableValue {
    std::string text;
    /// Names the table, the row and the key.
    std::string place;
};

class TableRow {
public:
    using Cells = std::map<std::string, std::string, std::less<>>;

    TableRow(std::string place, Cells cells) : place(std::move(place)), cells(std::move(cells)) {}

    bool Has(std::string_view key) const { return cells.contains(key); }
    /// Throws FatalError when the row lacks the key.
    TableValue operator[](std::string_view key) const;

private:
    std::string place;
    Cells cells;
};

/// Reads the game's data tables. They are part of the build, so whatever is wrong with one is a FatalError.
namespace DataMgr {

/// The rows of "JsonFile/" + name, in order. There are at least `minRows` of them.
std::vector<TableRow> LoadTableJsonData(std::string_view name, int minRows = 0);

/// Throws the FatalError that names the value's table, row and key, and what is wrong with it.
[[noreturn]] void Reject(const TableValue& value, std::string_view problem);

int GetInt(const TableValue& value);
std::int64_t GetLong(const TableValue& value);
float GetFloat(const TableValue& value);
inline std::string GetString(const TableValue& value) {
    return value.text;
}

}  // namespace DataMgr
}  // namespace volleyn
