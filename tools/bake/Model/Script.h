// The syntax of the modelling language (docs/dioramas.md): statements, and the values written in them. Any thread.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Bake::Model {

using Engine::Color;
using Engine::Mat4;
using Engine::Vec2;
using Engine::Vec3;
using Engine::Vec4;

// `word argument... { body }`, up to a line's end or a semicolon.
struct Statement {
    std::string file;
    int line = 0;
    std::string word;
    std::vector<std::string> arguments;
    std::vector<Statement> body;
};

// Throws AssetError, naming the file and the line.
std::vector<Statement> ParseScript(std::string_view text, const std::string& file);

// A mistake in one statement. Whoever runs the statement adds the file and the line.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One colour, a gradient through several, or stripes of them.
struct Paint {
    std::vector<Color> colors;
    bool striped = false;
};

// Either numbers or a paint.
struct Value {
    std::vector<float> numbers;
    Paint paint;

    bool IsPaint() const { return !paint.colors.empty(); }
    // The number at `index`; throws when there is none and no fallback.
    float At(std::size_t index, std::optional<float> fallback = {}) const;
    Vec2 AsVec2() const;
    // One number fills every axis.
    Vec3 AsVec3() const;
    // Two numbers are x and z, on the ground.
    Vec3 AsPoint() const;
    Color AsColor() const;
};

// Names and their values, over those of the enclosing scope.
class Scope {
public:
    // `rnd` gives the same numbers for the same seed.
    Scope(const Scope* outer, std::uint32_t seed) : _outer(outer), _random(seed) {}

    void Set(std::string name, Value value) { _values[std::move(name)] = std::move(value); }
    const Value* Find(std::string_view name) const;
    // Throws ScriptError.
    Value Evaluate(std::string_view expression);
    // From 0 up to 1.
    float Random();

private:
    const Scope* _outer;
    std::uint32_t _random;
    std::map<std::string, Value, std::less<>> _values;
};

// The arguments of a statement. Each is taken by whoever understands it, so that what is left over is a mistake.
class Arguments {
public:
    Arguments(std::vector<std::string> words, Scope& scope) : _words(std::move(words)), _scope(scope) {}

    const std::vector<std::string>& Remaining() const { return _words; }

    bool Flag(std::string_view name);
    // Of `key=value`.
    std::optional<std::string> Text(std::string_view key);
    std::optional<Value> Option(std::string_view key);
    float Number(std::string_view key, float fallback);
    // The first argument as it is written, without quotes.
    std::string Name();
    // Those that start with "@", without it.
    std::vector<std::string> Places();
    // Every `key=value`, as written.
    std::vector<std::pair<std::string, std::string>> Pairs();
    // Evaluates all that is left, so it comes after the flags and options.
    std::vector<Value> Values();
    void RequireDone() const;

private:
    std::vector<std::string> _words;
    Scope& _scope;
};

std::string Unquote(std::string_view text);

}  // namespace Bake::Model
