// The record format of preference files. Any thread.
//
// A file is records from end to end, with no header of its own. All integers are little-endian.
//
//     4 bytes  how many bytes follow (the format length); bit 30 is set once the record is deleted
//     1 byte   the type id
//     4 bytes  the key's length
//     ...      the key, in UTF-8
//     ...      the value, to the end of the record
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Core/OrderedMap.h"

namespace Foundation::Archive {

// A value's type id is its place here, counted from 1.
using Data = std::variant<bool, std::int32_t, float, std::int64_t, double, std::string, std::vector<std::uint8_t>>;

// A live key: its value, and where its record is.
struct Value {
    Data data;
    std::int64_t offset = 0;
    std::int64_t formatLength = 0;
};

using ValueTable = Engine::OrderedMap<std::string, Value>;

// What a file holds.
struct FileHandle {
    ValueTable dataFromFile;
    std::int64_t fileLength = 0;  // The end of the last sound record.
    int garbageCount = 0;         // Deleted records.
    bool occurError = false;      // Damage follows the last sound record.
};

namespace DataClient {

inline constexpr std::int64_t HeaderSize = 4;
inline constexpr std::int64_t MaxFileSize = 1 << 20;

// Floating-point values count as equal within a tolerance.
bool ValueEquals(const Data& a, const Data& b);

// A whole live record, and the header that deletes one. Both throw invalid_argument from a format length of 2^30 on.
std::string ToBytes(std::string_view key, const Data& value);
std::string ToDeleteBytes(std::int64_t formatLength);

// Scans up to the first damaged record, which is logged. Of several live records of a key the last holds. Throws
// length_error for more than MaxFileSize bytes.
FileHandle Bytes2FileHandle(std::string_view bytes);

}  // namespace DataClient
}  // namespace Foundation::Archive
