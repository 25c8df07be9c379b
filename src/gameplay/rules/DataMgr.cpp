/*
 * Turns JSON text assets into rows of text cells, and single cells into numbers on request.
 * LoadTableJsonData gives a row its place string, the row's operator[] adds the key to it, and the
 * number getters pass it on to RejectAt, so an error at any of these stages names the spot. A cell
 * is checked as a number only when a getter asks for it.
 */
#include "gameplay/rules/DataMgr.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/base/Console.h"
#include "platform/resources/Resources.h"

namespace volleyn {
namespace {

[[noreturn]] void RejectAt(std::string_view place, std::string_view problem) {
    throw FatalError(fmt::format("{}: {}", place, problem));
}

TableRow ReadRow(std::string place, const nlohmann::json& element) {
    if (!element.is_object()) RejectAt(place, "not a JSON object");
    TableRow::Cells cells;
    for (const auto& [key, value] : element.items()) {
        // A string loses its quotes and any other value is dumped as JSON text, so 5 and "5" both
        // become the cell 5.
        cells[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return {std::move(place), std::move(cells)};
}

template <class Number>
Number Parse(const TableValue& value, std::string_view kind) {
    Number number{};
    const char* end = value.text.data() + value.text.size();
    const auto [rest, error] = std::from_chars(value.text.data(), end, number);
    // Trailing text is refused through `rest`, so "12px" fails, and so does "3.0" for an integer.
    // The isfinite test is for floats, since from_chars accepts "inf" and "nan".
    if (error != std::errc{} || rest != end || !std::isfinite(number)) {
        RejectAt(value.place, fmt::format("\"{}\" is not {}", value.text, kind));
    }
    return number;
}

}  // namespace

TableValue TableRow::operator[](std::string_view key) const {
    std::string cellPlace = fmt::format("{}, key \"{}\"", place, key);
    const auto cell = cells.find(key);
    if (cell == cells.end()) RejectAt(cellPlace, "missing");
    return {cell->second, std::move(cellPlace)};
}

std::vector<TableRow> DataMgr::LoadTableJsonData(std::string_view name, int minRows) {
    const std::string place = fmt::format("table \"{}\"", name);
    const auto asset = Resources::Find<TextAsset>(fmt::format("JsonFile/{}", name));
    if (!asset) RejectAt(place, "missing");
    // With exceptions off, a syntax error gives a discarded value, which is not an array and so
    // fails the next check.
    const auto table = nlohmann::json::parse(asset->text, nullptr, false);
    if (!table.is_array()) RejectAt(place, "not a JSON array");

    std::vector<TableRow> rows;
    for (const auto& element : table)
        rows.push_back(ReadRow(fmt::format("{}, row {}", place, rows.size() + 1), element));
    // Names the first absent row: two rows with minRows 3 report row 3.
    if (std::ssize(rows) < minRows) RejectAt(place, fmt::format("row {} is missing", rows.size() + 1));
    return rows;
}

void DataMgr::Reject(const TableValue& value, std::string_view problem) {
    RejectAt(value.place, problem);
}

int DataMgr::GetInt(const TableValue& value) {
    return Parse<int>(value, "a 32-bit integer");
}

std::int64_t DataMgr::GetLong(const TableValue& value) {
    return Parse<std::int64_t>(value, "a 64-bit integer");
}

float DataMgr::GetFloat(const TableValue& value) {
    return Parse<float>(value, "a number");
}

}  // namespace volleyn
