/*
 * Turns a JSON text and the texts it refers to into one tree without references. Parse makes a
 * Resolver for the one call and has it resolve a copy of the root, while the parsed files stay
 * cached as written. Resolve and Follow call each other: the first walks a value, the second
 * fetches a copy of what a reference names and resolves that in turn.
 */
#include "Engine/Assets/Document.h"

#include <map>

#include <fmt/format.h>

#include "Engine/Core/Strings.h"

namespace Engine {
namespace {

constexpr auto RefKey = "$ref";
constexpr int MaxRefDepth = 32;

class Resolver {
public:
    explicit Resolver(const Document::Reader& read) : _read(read) {}

    // The reference stays good while further files are added, because a std::map does not move its
    // elements. Follow relies on this when a nested reference loads another file.
    const Json& Raw(const std::string& file) {
        if (const auto found = _files.find(file); found != _files.end()) return found->second;
        try {
            return _files.emplace(file, Json::parse(_read(file), nullptr, true, true)).first->second;
        } catch (const Json::exception& error) {
            const std::string_view message = error.what();
            throw AssetError(file, "", std::string(message.substr(message.find(' ') + 1)));  // Without the error's id.
        }
    }

    // Replaces the references in `value`, which comes from `file`.
    void Resolve(Json& value, const std::string& file, int depth) {
        if (!value.is_structured()) return;
        // Children come first, so the keys merged below are already free of references. Nesting
        // leaves `depth` as it is; following a reference raises it.
        for (Json& child : value) Resolve(child, file, depth);
        if (!value.contains(RefKey)) return;

        Json target = Follow(value[RefKey], file, depth + 1);
        value.erase(RefKey);
        // Merging even an empty object would turn a number or a list into an object, so a lone
        // reference takes its target unchanged.
        if (!value.empty()) target.merge_patch(value);
        value = std::move(target);
    }

private:
    Json Follow(const Json& reference, const std::string& from, int depth) {
        const auto fail = [&](std::string_view problem) {
            throw AssetError(from, RefKey, fmt::format("{} {}", ToJsonText(reference), problem));
        };
        if (!reference.is_string()) fail("is not a text");
        // A reference in the document itself has depth 1, so a chain may be 32 long and the next
        // step throws. This is what ends a cycle.
        if (depth > MaxRefDepth) fail("leads back to itself");

        const auto& text = reference.get_ref<const std::string&>();
        const auto hash = text.find('#');
        // "common/Buttons#green" gives "common/Buttons.json", and "#green" stays in `from`.
        // Without a hash, substr takes the whole text.
        const std::string file = hash == 0 ? from : text.substr(0, hash) + ".json";
        const Json* place = nullptr;
        try {
            place = &Raw(file);
        } catch (const AssetError& error) {
            fail(fmt::format("cannot be read: {}", error.what()));
        }

        // An object on the way may get the next key from a reference of its own.
        std::vector<std::unique_ptr<Json>> resolved;
        if (hash != text.npos) {
            for (const std::string_view key : Strings::Split(std::string_view(text).substr(hash + 1), '/')) {
                if (place->contains(RefKey)) {
                    // The copy leaves the cached file unresolved. Each copy has its own
                    // allocation, so `place` survives the growth of the vector.
                    place = resolved.emplace_back(std::make_unique<Json>(*place)).get();
                    Resolve(*resolved.back(), file, depth);
                }
                const auto found = place->find(std::string(key));
                // A lookup in anything but an object also ends here, so a list item cannot be
                // reached by its index.
                if (found == place->end()) fail("does not exist");
                place = &*found;
            }
        }
        Json target = *place;
        // Resolved against `file`, not `from`: a "#key" inside the target means the file that the
        // target was written in.
        Resolve(target, file, depth);
        return target;
    }

    const Document::Reader& _read;
    std::map<std::string, Json> _files;
};

}  // namespace

AssetError::AssetError(const std::string& file, const std::string& field, const std::string& problem)
    : std::runtime_error(fmt::format("{}: {}{}{}", file, field, field.empty() ? "" : ": ", problem)) {}

Document Document::Parse(const std::string& file, const Reader& read) {
    Resolver resolver(read);
    Document document;
    document.file = file;
    document.root = resolver.Raw(file);
    resolver.Resolve(document.root, file, 0);
    return document;
}

}  // namespace Engine
