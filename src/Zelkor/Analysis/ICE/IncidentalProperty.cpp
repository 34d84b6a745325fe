/*
 * Recovers a profile from its old binary form. LegacyReader walks the bytes once from front to
 * back, in the order the format fixes: header, libraries, class name, member names, member types,
 * values, end mark. It gathers the values in a JSON object under their member names, and the
 * archive code makes the struct from that. Every read is checked against the bytes left, and a
 * mismatch throws the FormatError that FromLegacyFile turns into an empty result.
 */
#include "Zelkor/Analysis/ICE/IncidentalProperty.h"

#include <vector>

#include <fmt/format.h>

#include "Foundation/Archive/Record.h"

namespace Zelkor::Analysis::ICE {
namespace {

using Engine::Json;
using Foundation::Archive::FormatError;

// Reads just enough of MS-NRBF for one object whose members are texts and whole numbers. Throws FormatError.
class LegacyReader {
public:
    explicit LegacyReader(std::string_view bytes) : _rest(bytes) {}

    Json ReadObject(std::string_view className) {
        Expect(Byte() == Header);
        Take(16);  // The root's id, the header's id and the format's version.
        std::uint8_t record = Byte();
        for (; record == Library; record = Byte()) IdAndText();

        Expect(record == ClassWithMembersAndTypes);
        const std::string_view name = IdAndText();
        // Drops the namespace: "A.B.Name" is compared as "Name". Without a dot, rfind gives npos,
        // npos + 1 wraps to 0, and the whole name is compared.
        Expect(name.substr(name.rfind('.') + 1) == className);
        const auto count = static_cast<std::size_t>(Integer(4));
        // Each member needs at least one byte, so a larger count is false. A negative one turns
        // into a huge size and fails here too, before the vector tries to allocate it.
        Expect(count <= _rest.size());

        std::vector<std::string_view> names(count);
        for (std::string_view& member : names) member = Text();
        std::vector<int> widths;  // In bytes; 0 for a text.
        // The type bytes of all members stand together, and the kinds of the primitive ones
        // follow. Take removes the whole first block before WidthOf reads on from the second.
        for (const char type : Take(count)) widths.push_back(WidthOf(type));
        Take(4);  // The library's id.

        Json object = Json::object();
        for (std::size_t i = 0; i < count; ++i) {
            object[std::string(names[i])] = widths[i] > 0 ? Json(Integer(widths[i])) : TextRecord();
        }
        Expect(Byte() == End);
        return object;
    }

private:
    enum Record : std::uint8_t {
        Header = 0,
        ClassWithMembersAndTypes = 5,
        String = 6,
        Null = 10,
        End = 11,
        Library = 12
    };
    enum MemberType : char { PrimitiveMember = 0, StringMember = 1 };
    enum Primitive : std::uint8_t { Int32 = 8, Int64 = 9 };

    static void Expect(bool holds) {
        if (!holds) throw FormatError("Not a legacy profile.");
    }

    std::string_view Take(std::size_t count) {
        Expect(count <= _rest.size());
        // Steps past the bytes and returns a view of them, so the caller's buffer must outlive the
        // result.
        return std::exchange(_rest, _rest.substr(count)).substr(0, count);
    }

    // The conversion to an unsigned byte matters: 0xFF has to be 255 and not -1 for the shifts and
    // masks below.
    std::uint8_t Byte() { return Take(1)[0]; }

    std::int64_t Integer(int width) {
        std::uint64_t value = 0;
        for (int i = 0; i < width; ++i) value |= std::uint64_t{Byte()} << (8 * i);
        // Lowest byte first. Four bytes pass through int32 to keep their sign, so FF FF FF FF
        // gives -1 and not 4294967295.
        return width == 4 ? static_cast<std::int32_t>(value) : static_cast<std::int64_t>(value);
    }

    // After its length, which comes seven bits to the byte.
    std::string_view Text() {
        // The low seven bits come first, and a set top bit means that more follow: AC 02 gives 44
        // + (2 << 7) = 300. Five bytes are the limit, with shifts from 0 to 28.
        std::size_t length = 0;
        for (int shift = 0;; shift += 7) {
            Expect(shift <= 28);
            const std::uint8_t byte = Byte();
            length |= std::size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return Take(length);
        }
    }

    std::string_view IdAndText() {
        Take(4);
        return Text();
    }

    // Reads a further byte for a primitive member only, as a text member has none in the second
    // block.
    int WidthOf(char memberType) {
        if (memberType == StringMember) return 0;
        const std::uint8_t primitive = Byte();
        Expect(memberType == PrimitiveMember && (primitive == Int32 || primitive == Int64));
        return primitive == Int32 ? 4 : 8;
    }

    Json TextRecord() {
        const std::uint8_t record = Byte();
        Expect(record == String || record == Null);
        // An absent text is a lone record byte with no id or length after it, and becomes a JSON
        // null.
        return record == Null ? Json() : Json(std::string(IdAndText()));
    }

    std::string_view _rest;
};

}  // namespace

std::optional<IncidentalProperty> IncidentalProperty::FromLegacyFile(std::string_view bytes) {
    try {
        return Foundation::Archive::FromJson<IncidentalProperty>(LegacyReader(bytes).ReadObject("IncidentalProperty"));
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::string IncidentalProperty::ToString() const {
    std::vector<std::string> parts;
    Foundation::Archive::Detail::VisitFields(
        *this, [&](const char* name, const auto& value) { parts.push_back(fmt::format("{}: {}", name, value)); });
    return fmt::format("{}", fmt::join(parts, ", "));
}

}  // namespace Zelkor::Analysis::ICE
