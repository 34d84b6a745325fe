// Feeds the same bytes to the record scan and to every object format. Whatever one accepts must survive a rewrite.
#include <cstdint>
#include <cstdlib>

#include "Engine/Core/Log.h"
#include "Foundation/Archive/DataClient.h"
#include "Foundation/Archive/ObjectFormats.h"

using namespace Foundation::Archive;

namespace {

enum class Side : std::uint8_t { Left, Right };

struct Node {
    bool flag = false;
    int count = 0;
    float ratio = 0;
    Side side = Side::Left;
    std::optional<std::string> text;
    std::vector<std::shared_ptr<Node>> nodes;

    void Fields(auto& field) {
        field("b", flag);
        field("i", count);
        field("f", ratio);
        field("e", side);
        field("s", text);
        field("n", nodes);
    }
};

void Require(bool holds) {
    if (!holds) std::abort();
}

std::string Compact(const FileHandle& handle) {
    std::string bytes;
    for (const auto& [key, value] : handle.dataFromFile) bytes += DataClient::ToBytes(key, value.data);
    return bytes;
}

void Scan(std::string_view bytes) {
    const FileHandle handle = DataClient::Bytes2FileHandle(bytes);
    Require(handle.occurError ? handle.fileLength < std::ssize(bytes) : handle.fileLength == std::ssize(bytes));
    const std::string compacted = Compact(handle);
    const FileHandle again = DataClient::Bytes2FileHandle(compacted);
    Require(!again.occurError && Compact(again) == compacted);
}

template <class Format>
void Load(std::string_view bytes) {
    std::shared_ptr<Node> node;
    try {
        node = Format::template Deserialize<Node>(bytes);
    } catch (const FormatError&) {}
    if (!node) return;
    try {
        const auto again = Format::template Deserialize<Node>(Format::Serialize(*node));
        Require(again && again->count == node->count && again->nodes.size() == node->nodes.size());
    } catch (const FormatError& error) {
        // Written out in full, the innermost record of the deepest tree is one level too deep.
        Require(std::string_view(error.what()).ends_with("too deeply."));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Log::SetEnabled(false);
    const std::string bytes(data, data + size);
    Scan(bytes);
    Load<JsonFormat>(bytes);
    Load<BinaryFormat>(bytes);
    Load<XmlFormat>(bytes);
    // The XML parser is not instrumented, so the fuzzer would not find the root by itself.
    Load<XmlFormat>("<Record>" + bytes + "</Record>");
    return 0;
}
