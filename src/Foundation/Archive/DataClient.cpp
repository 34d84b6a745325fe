/*
 * Turns typed values into length-prefixed binary records, and a file's bytes back into a table of
 * live keys. Writing goes through ToBytes, or through ToDeleteBytes for the header that marks a
 * record as deleted. Reading goes through Bytes2FileHandle, which runs ScanRecord until the bytes
 * end; the handle's fileLength is both the read position and part of the result. Slice checks the
 * bounds of each read and reports damage as FormatError, which ends the scan.
 */
#include "Foundation/Archive/DataClient.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Foundation/Archive/IArchive.h"

namespace Foundation::Archive::DataClient {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they are in memory.");

constexpr std::int32_t DeletedFlag = 1 << 30;
// The type id and the key's length.
constexpr std::int64_t PrefixSize = 5;
// Also for doubles, whose tolerance is thus a little under 0.0001.
constexpr float Tolerance = 1e-4f;

template <class T>
void Append(std::string& bytes, const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else {
        bytes.append(value.begin(), value.end());
    }
}

// Bit 30 marks deletion, so a length that reached it would read back as a deleted record.
std::int32_t CheckedLength(std::int64_t formatLength) {
    if (formatLength >= DeletedFlag) throw std::invalid_argument("Value is too long.");
    return static_cast<std::int32_t>(formatLength);
}

std::string_view Slice(std::string_view bytes, std::int64_t offset, std::int64_t length) {
    if (length < 0 || offset + length > std::ssize(bytes)) throw FormatError("A length is out of range.");
    return bytes.substr(offset, length);
}

template <class T>
T Decode(std::string_view bytes, std::int64_t offset) {
    T value;
    std::memcpy(&value, Slice(bytes, offset, sizeof value).data(), sizeof value);
    return value;
}

// A number is read at its own width, whatever `length` says.
Data DecodeValue(int typeId, std::string_view bytes, std::int64_t offset, std::int64_t length) {
    const std::string_view field = Slice(bytes, offset, length);
    switch (typeId) {
        case 1:
            // Read as a byte and compared, since a stored byte other than 0 or 1 is no valid bool
            // in memory.
            return Decode<std::uint8_t>(bytes, offset) != 0;
        case 2:
            return Decode<std::int32_t>(bytes, offset);
        case 3:
            return Decode<float>(bytes, offset);
        case 4:
            return Decode<std::int64_t>(bytes, offset);
        case 5:
            return Decode<double>(bytes, offset);
        case 6:
            return std::string(field);
        case 7:
            return std::vector<std::uint8_t>(field.begin(), field.end());
        default:
            throw FormatError(fmt::format("Not supported for typeId {0}", typeId));
    }
}

// Takes in the record at the handle's end.
void ScanRecord(std::string_view bytes, FileHandle& handle) {
    const std::int64_t offset = handle.fileLength;
    const auto header = Decode<std::int32_t>(bytes, offset);
    // Only bit 30 is cleared: a header with bit 31 set stays negative, and Slice rejects it.
    const std::int64_t formatLength = header & ~DeletedFlag;
    // A deleted record must fit too, or the next one would be appended far beyond the end of the file.
    const std::string_view body = Slice(bytes, offset + HeaderSize, formatLength);
    if (header & DeletedFlag) {
        ++handle.garbageCount;
    } else {
        const std::string_view key = Slice(body, PrefixSize, Decode<std::int32_t>(body, 1));
        const std::int64_t used = PrefixSize + std::ssize(key);
        Data data = DecodeValue(Decode<std::uint8_t>(body, 0), bytes, offset + HeaderSize + used, formatLength - used);
        handle.dataFromFile.Set(std::string(key), {std::move(data), offset, formatLength});
    }
    // Reached only when the whole record was sound, so after a throw fileLength still marks where
    // the damaged one starts.
    handle.fileLength += HeaderSize + formatLength;
}

}  // namespace

bool ValueEquals(const Data& a, const Data& b) {
    const auto equalsB = [&]<class T>(const T& value) {
        if constexpr (std::floating_point<T>) {
            // An infinity or a NaN equals nothing, not even itself, because the difference is then
            // infinite or NaN.
            return std::abs(value - std::get<T>(b)) < Tolerance;
        } else {
            return value == std::get<T>(b);
        }
    };
    return a.index() == b.index() && std::visit(equalsB, a);
}

// For the key "hp" and the int32 100 the format length is 5 + 2 + 4 = 11, so the record takes 15
// bytes: 0B 00 00 00, 02, 02 00 00 00, 68 70, 64 00 00 00.
std::string ToBytes(std::string_view key, const Data& value) {
    std::string encoded;
    std::visit([&](const auto& typed) { Append(encoded, typed); }, value);
    const std::int32_t formatLength = CheckedLength(PrefixSize + std::ssize(key) + std::ssize(encoded));

    std::string record;
    record.reserve(HeaderSize + formatLength);
    Append(record, formatLength);
    Append(record, static_cast<std::uint8_t>(value.index() + 1));
    Append(record, static_cast<std::int32_t>(key.size()));
    record.append(key).append(encoded);
    return record;
}

std::string ToDeleteBytes(std::int64_t formatLength) {
    std::string header;
    // The length stays in the header, so that a scan can step over the deleted record: 11 becomes
    // 0x4000000B.
    Append(header, CheckedLength(formatLength) | DeletedFlag);
    return header;
}

FileHandle Bytes2FileHandle(std::string_view bytes) {
    if (std::ssize(bytes) > MaxFileSize) throw std::length_error(fmt::format("bytes is too large!=>{0}", bytes.size()));
    FileHandle handle;
    try {
        while (handle.fileLength < std::ssize(bytes)) ScanRecord(bytes, handle);
    } catch (const FormatError& error) {
        // The records before the damage are kept. Nothing after it is tried, as only a sound
        // length tells where the next record begins.
        handle.occurError = true;
        Engine::Log::Warning(
            fmt::format("Load From File failed.{}stacktrace:the record at offset {}", error.what(), handle.fileLength));
    }
    return handle;
}

}  // namespace Foundation::Archive::DataClient
