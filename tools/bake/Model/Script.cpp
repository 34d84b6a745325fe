/*
 * Turns the text of a script into nested statements, and their arguments into numbers and paints.
 * ParseScript runs a Parser over the whole text and leaves arguments as strings. Those are read
 * later, when Arguments passes a word to Scope::Evaluate, which runs an Expression over it, so a
 * bad value goes unnoticed until then. Random draws move the state of the Scope on, so the order
 * of evaluation decides what each one gets. Syntax errors are AssetErrors with a line, errors in
 * values ScriptErrors without one.
 */
#include "bake/Model/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Assets/Document.h"

namespace Bake::Model {
namespace {

// Block calls itself for each body, so this bounds the stack a script can use.
constexpr int MaxNesting = 64;

// Keeps a view of the text and a reference to the file's name, so both must outlive it.
class Parser {
public:
    Parser(std::string_view text, const std::string& file) : _text(text), _file(file) {}

    // `continuing` tells whether the last statement still takes words: `a b; c { d }` gives a with
    // the argument b, then c with d in its body.
    std::vector<Statement> Block(int depth) {
        const int opened = _line;
        if (depth > MaxNesting) Fail(opened, "nested too deeply");
        std::vector<Statement> block;
        bool continuing = false;
        for (std::string token = Next(); token != "}"; token = Next()) {
            if (token.empty()) {
                if (depth > 0) Fail(opened, "this { is never closed");
                return block;
            }
            if (token == ";") {
                continuing = false;
            } else if (token == "{") {
                if (!continuing) Fail(_line, "a { belongs on the line of its statement");
                // The inner call takes the closing } too, so a word after it on the same line
                // starts a new statement.
                block.back().body = Block(depth + 1);
                continuing = false;
            } else if (continuing) {
                block.back().arguments.push_back(std::move(token));
            } else {
                block.push_back({_file, _line, std::move(token)});
                continuing = true;
            }
        }
        if (depth == 0) Fail(_line, "this } closes nothing");
        return block;
    }

private:
    // A line's end reads as ";", and the text's end as nothing.
    std::string Next() {
        for (;;) {
            _text.remove_prefix(std::min(_text.find_first_not_of(" \t\r"), _text.size()));
            // A // counts only where a token could start. The line's end stays, so it still closes
            // the statement.
            if (_text.starts_with("//")) _text.remove_prefix(std::min(_text.find('\n'), _text.size()));
            // A backslash at a line's end joins the next line on, but needs a blank before it, or
            // the scan below makes it part of the word.
            if (!_text.starts_with("\\\n")) break;
            _text.remove_prefix(2);
            ++_line;
        }
        std::size_t length = 0;
        // Quotes may open inside a word, so `key="a b;c"` is one token, its quotes kept for
        // Unquote. A line's end stops it even within quotes.
        for (bool quoted = false; length < _text.size() && _text[length] != '\n'; ++length) {
            if (_text[length] == '"') quoted = !quoted;
            if (!quoted && std::string_view(" \t\r;{}").find(_text[length]) != std::string_view::npos) break;
        }
        // A mark such as { stops the scan at length 0 and is taken as one character. With no text
        // left the token is empty, which Block reads as the end.
        std::string token(_text.substr(0, std::max<std::size_t>(length, 1)));
        _text.remove_prefix(token.size());
        if (token != "\n") return token;
        ++_line;
        return ";";
    }

    [[noreturn]] void Fail(int line, const std::string& problem) const {
        throw Engine::AssetError(_file, fmt::format("line {}", line), problem);
    }

    std::string_view _text;
    const std::string& _file;
    int _line = 1;
};

// Darker below 1 and paler above.
Color Shade(Color color, float factor) {
    // 0 or less gives the dark colour and 1 the colour itself; 1.5 goes half the way to Color(),
    // and 2 or more all of it.
    return factor <= 1 ? Lerp(Color::Hex(0x100820), color, std::max(factor, 0.f))
                       : Lerp(color, Color(), std::min(factor - 1, 1.f));
}

// By falling precedence: signs; * / %; + -; > and |; commas.
class Expression {
public:
    Expression(std::string_view text, Scope& scope) : _whole(text), _text(text), _scope(scope) {}

    Value Evaluate() {
        Value value = List();
        if (!_text.empty()) Fail();
        // Product divides without looking, so the results of `1/0` and `1%0` are caught here.
        if (!std::ranges::all_of(value.numbers, [](float number) { return std::isfinite(number); })) Fail();
        return value;
    }

private:
    // Numbers are joined. Of several paints each copy of a repeat takes the next.
    Value List() {
        std::vector<Value> items{Blend()};
        while (Skip(',')) items.push_back(Blend());
        Value joined;
        for (const Value& item : items) {
            if (item.IsPaint() != items[0].IsPaint()) Fail();
            joined.numbers.insert(joined.numbers.end(), item.numbers.begin(), item.numbers.end());
        }
        if (!items[0].IsPaint()) return joined;
        // With three paints and i = 4, 4 % 3 = 1 picks the second. Without an i it is the first.
        const Value* copy = _scope.Find("i");
        return items[(copy ? static_cast<std::size_t>(std::abs(copy->At(0))) : 0) % items.size()];
    }

    Value Blend() {
        Value value = Sum();
        while (_text.starts_with('>') || _text.starts_with('|')) {
            const bool striped = Pop() == '|';
            const Value next = Sum();
            if (!value.IsPaint() || !next.IsPaint()) Fail();
            // One flag serves the whole paint, so the last mark decides: `a>b|c` is striped
            // throughout.
            value.paint.striped = striped;
            value.paint.colors.insert(value.paint.colors.end(), next.paint.colors.begin(), next.paint.colors.end());
        }
        return value;
    }

    Value Sum() {
        Value value = Product();
        while (_text.starts_with('+') || _text.starts_with('-')) {
            const float sign = Pop() == '+' ? 1 : -1;
            // At(0) drops all but the first number and throws for a paint: `(1,2)+3` is 4.
            value = {{value.At(0) + sign * Product().At(0)}};
        }
        return value;
    }

    // Works on each number of the left side, so `(1,2)*3` is 3,6, but takes only the first of the
    // right. A paint must stand on the left, and multiplying shades it.
    Value Product() {
        Value value = Atom();
        while (_text.starts_with('*') || _text.starts_with('/') || _text.starts_with('%')) {
            const char operation = Pop();
            const float right = Atom().At(0);
            if (value.IsPaint() && operation != '*') Fail();
            for (Color& color : value.paint.colors) color = Shade(color, right);
            for (float& left : value.numbers) {
                left = operation == '*' ? left * right : operation == '/' ? left / right : std::fmod(left, right);
            }
        }
        return value;
    }

    Value Atom() {
        if (Skip('-')) return {{-Atom().At(0)}};
        // `~.5` is drawn from -0.5 up to 0.5.
        if (Skip('~')) return {{Atom().At(0) * (2 * _scope.Random() - 1)}};
        if (Skip('(')) {
            Value value = List();
            if (!Skip(')')) Fail();
            return value;
        }
        if (Skip('#')) {
            const auto color = Color::Parse("#" + Word());
            if (!color) Fail();
            return {.paint = {{*color}}};
        }
        // Names go first, so from_chars never gets to read `inf` or `nan`.
        if (!_text.empty() && std::isalpha(static_cast<unsigned char>(_text[0]))) return Named(Word());

        float number = 0;
        const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), number);
        if (error != std::errc()) Fail();
        _text.remove_prefix(end - _text.data());
        return {{number}};
    }

    // sin and cos take degrees and a single atom: `sin(90)*2` is 2, while `sin90` is read as one
    // name. A flag that nobody took ends up here too, hence the message.
    Value Named(const std::string& name) {
        if (name == "rnd") return {{_scope.Random()}};
        if (name == "sin") return {{std::sin(glm::radians(Atom().At(0)))}};
        if (name == "cos") return {{std::cos(glm::radians(Atom().At(0)))}};
        if (const Value* value = _scope.Find(name)) return *value;
        throw ScriptError(fmt::format("\"{}\" is not a known name or flag", name));
    }

    std::string Word() {
        std::string word;
        while (!_text.empty() && std::isalnum(static_cast<unsigned char>(_text[0]))) word += Pop();
        return word;
    }

    // Needs a character left, as substr(1) throws on an empty text.
    char Pop() { return std::exchange(_text, _text.substr(1))[0]; }
    bool Skip(char mark) { return _text.starts_with(mark) && Pop(); }
    [[noreturn]] void Fail() const { throw ScriptError(fmt::format("cannot make sense of \"{}\"", _whole)); }

    std::string_view _whole;
    std::string_view _text;
    Scope& _scope;
};

}  // namespace

std::vector<Statement> ParseScript(std::string_view text, const std::string& file) {
    return Parser(text, file).Block(0);
}

// A paint throws even with a fallback, which stands in only for missing numbers.
float Value::At(std::size_t index, std::optional<float> fallback) const {
    if (IsPaint()) throw ScriptError("expected a number, not a colour");
    if (index < numbers.size()) return numbers[index];
    if (fallback) return *fallback;
    throw ScriptError(fmt::format("expected {} numbers, joined by commas", index + 1));
}

Vec2 Value::AsVec2() const {
    if (numbers.size() != 2) throw ScriptError("expected two numbers, joined by a comma");
    return {numbers[0], numbers[1]};
}

Vec3 Value::AsVec3() const {
    // Numbers after the third are ignored, while AsVec2 wants exactly two.
    return numbers.size() == 1 ? Vec3(numbers[0]) : Vec3(At(0), At(1), At(2));
}

Vec3 Value::AsPoint() const {
    return numbers.size() == 2 ? Vec3(numbers[0], 0, numbers[1]) : AsVec3();
}

Color Value::AsColor() const {
    if (paint.colors.size() != 1) throw ScriptError("expected one colour");
    return paint.colors[0];
}

// The pointer leads into the map of the scope that has the name, so it must not outlive that
// scope.
const Value* Scope::Find(std::string_view name) const {
    const auto found = _values.find(name);
    return found != _values.end() ? &found->second : _outer ? _outer->Find(name) : nullptr;
}

Value Scope::Evaluate(std::string_view expression) {
    return Expression(expression, *this).Evaluate();
}

float Scope::Random() {
    std::uint32_t bits = _random += 0x9E3779B9;
    bits = (bits ^ bits >> 16) * 0x21F0AAAD;
    bits = (bits ^ bits >> 15) * 0x735A2D97;
    // Keeps 24 bits, as many as a float holds exactly, so rounding cannot lift the result to 1.
    return static_cast<float>((bits ^ bits >> 15) >> 8) / (1 << 24);
}

bool Arguments::Flag(std::string_view name) {
    return std::erase(_words, name) > 0;
}

std::optional<std::string> Arguments::Text(std::string_view key) {
    const auto found = std::ranges::find_if(_words, [&](std::string_view word) {
        // The = has to follow at once, so `r` does not match `rough=.1`. A second `r=` stays among
        // the words as a mistake.
        return word.starts_with(key) && word.substr(key.size()).starts_with('=');
    });
    if (found == _words.end()) return std::nullopt;
    std::string text = Unquote(found->substr(key.size() + 1));
    _words.erase(found);
    return text;
}

std::optional<Value> Arguments::Option(std::string_view key) {
    const auto text = Text(key);
    return text ? std::optional(_scope.Evaluate(*text)) : std::nullopt;
}

float Arguments::Number(std::string_view key, float fallback) {
    const auto value = Option(key);
    return value ? value->At(0) : fallback;
}

std::string Arguments::Name() {
    if (_words.empty()) throw ScriptError("an argument is missing");
    std::string name = Unquote(_words.front());
    _words.erase(_words.begin());
    return name;
}

std::vector<std::string> Arguments::Places() {
    std::vector<std::string> places;
    for (const std::string& word : _words) {
        if (word.starts_with('@')) places.push_back(word.substr(1));
    }
    std::erase_if(_words, [](const std::string& word) { return word.starts_with('@'); });
    return places;
}

std::vector<std::pair<std::string, std::string>> Arguments::Pairs() {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& word : _words) {
        // Splits at the first =, so `a=b=c` gives a and `b=c`.
        if (const auto mark = word.find('='); mark != word.npos) {
            pairs.emplace_back(word.substr(0, mark), word.substr(mark + 1));
        }
    }
    std::erase_if(_words, [](const std::string& word) { return word.find('=') != word.npos; });
    return pairs;
}

std::vector<Value> Arguments::Values() {
    std::vector<Value> values;
    for (const std::string& word : std::exchange(_words, {})) {
        if (word.find('=') != word.npos) throw ScriptError(fmt::format("\"{}\" does not belong here", word));
        values.push_back(_scope.Evaluate(word));
    }
    return values;
}

void Arguments::RequireDone() const {
    if (!_words.empty()) throw ScriptError(fmt::format("\"{}\" does not belong here", _words.front()));
}

std::string Unquote(std::string_view text) {
    // A lone quote is both front and back, hence the check of the size.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

}  // namespace Bake::Model
