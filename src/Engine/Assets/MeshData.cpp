/*
 * Packs a mesh into one block of bytes and back: a header with the counts, then the vertices, then
 * the indices, each copied as it lies in memory. Parse and Serialize must keep the same order, and
 * a change to the layout of Header or Vertex changes the file format.
 */
#include "Engine/Assets/MeshData.h"

#include <algorithm>
#include <cstring>

#include "Engine/Assets/Document.h"

namespace Engine {
namespace {

// The file is baked on the machine that reads it, so it is in that machine's byte order.
struct Header {
    // Serialize writes this default and Parse compares against it, so the mark is defined once.
    std::array<char, 4> magic{'Q', 'M', 'S', '1'};
    std::uint32_t vertices = 0;
    std::uint32_t indices = 0;
    std::uint32_t drawnIndices = 0;
};

template <class T>
void Append(std::string& bytes, const T* items, std::size_t count) {
    if (count) bytes.append(reinterpret_cast<const char*>(items), count * sizeof(T));
}

template <class T>
void Take(std::string_view& bytes, T* items, std::size_t count) {
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes. Copying also spares `bytes` from needing any alignment.
    if (count) std::memcpy(items, bytes.data(), count * sizeof(T));
    bytes.remove_prefix(count * sizeof(T));
}

}  // namespace

MeshData MeshData::Parse(std::string_view bytes, const std::string& file) {
    const auto require = [&](bool sound) {
        if (!sound) throw AssetError(file, "", "not a whole mesh");
    };
    Header header;
    require(bytes.size() >= sizeof header);
    Take(bytes, &header, 1);
    require(header.magic == Header().magic && header.drawnIndices <= header.indices && header.indices % 3 == 0);
    // Checked before the vectors are allocated, so a wrong count throws instead of reserving
    // memory for it. The size must match exactly; trailing bytes fail too.
    require(bytes.size() == header.vertices * sizeof(Vertex) + header.indices * sizeof(std::uint32_t));

    MeshData mesh{std::vector<Vertex>(header.vertices), std::vector<std::uint32_t>(header.indices),
                  header.drawnIndices};
    Take(bytes, mesh.vertices.data(), header.vertices);
    Take(bytes, mesh.indices.data(), header.indices);
    // With 4 vertices the indices may be 0 to 3. Users of the mesh can then look up vertices
    // without a check.
    require(std::ranges::all_of(mesh.indices, [&](std::uint32_t index) { return index < header.vertices; }));
    return mesh;
}

std::string MeshData::Serialize() const {
    const Header header{.vertices = static_cast<std::uint32_t>(vertices.size()),
                        .indices = static_cast<std::uint32_t>(indices.size()),
                        .drawnIndices = drawnIndices};
    std::string bytes;
    Append(bytes, &header, 1);
    Append(bytes, vertices.data(), vertices.size());
    Append(bytes, indices.data(), indices.size());
    return bytes;
}

}  // namespace Engine
