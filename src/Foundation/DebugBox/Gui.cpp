/*
 * Hosts Dear ImGui inside the engine. RunPass refreshes the font atlas, feeds input, runs the
 * caller's layout and has ImGui produce draw lists; Draw later turns those into quads for the
 * batch. The one Context, made by the first RunPass, carries the placement, the atlas and the
 * texts noted in the pass. Widgets report their texts through Note, which collects missing
 * characters for the next atlas and fills Items. They use the Context unchecked, so they belong
 * inside a pass, whereas Draw and Items also cope with there being none yet.
 */
#include "Foundation/DebugBox/Gui.h"

#include <cstring>
#include <optional>
#include <set>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/QuadBatch.h"
#include "Engine/Scene/Input.h"
#include "Engine/Text/Typeface.h"

namespace ZUV::Box::Gui {
namespace {

using namespace Engine;

// The first has the letters and the Chinese, the second the ticks and boxes.
constexpr const char* Faces[] = {"NotoSansCJKsc-Regular", "NotoSansSymbols2-Regular"};
// ImGui measures a font by the height of its lines.
constexpr float LineHeight = NormalFontSize * 1.4f;

constexpr std::pair<ImGuiKey, Input::Key> EditingKeys[] = {
    {ImGuiKey_Backspace, Input::Key::Backspace}, {ImGuiKey_Delete, Input::Key::Delete},
    {ImGuiKey_Enter, Input::Key::Enter},         {ImGuiKey_Escape, Input::Key::Escape},
    {ImGuiKey_LeftArrow, Input::Key::Left},      {ImGuiKey_RightArrow, Input::Key::Right},
    {ImGuiKey_Home, Input::Key::Home},           {ImGuiKey_End, Input::Key::End},
};

ImVec4 ToIm(Color color) {
    return {color.r, color.g, color.b, color.a};
}

void SetSkin(ImGuiStyle& style) {
    style.WindowRounding = 8;
    style.ChildRounding = style.FrameRounding = style.ScrollbarRounding = 4;
    style.WindowPadding = {10, 6};
    style.FramePadding = {6, 2};
    style.ItemSpacing = {4, 4};
    style.WindowTitleAlign = {0.5f, 0.5f};
    style.WindowMinSize = {1, 1};
    style.ScrollbarSize = 16;
    style.AntiAliasedLinesUseTex = false;  // Draw takes whatever is textured for a glyph.
    style.Colors[ImGuiCol_WindowBg] = ToIm(Color::Hex(0x12151F, 0.96f));
    style.Colors[ImGuiCol_ChildBg] = ToIm(Color::Hex(0xFFFFFF, 0.04f));
    style.Colors[ImGuiCol_TitleBg] = style.Colors[ImGuiCol_TitleBgActive] = ToIm(Color::Hex(0x2B4478));
    style.Colors[ImGuiCol_Button] = ToIm(Color::Hex(0x33528F));
}

// Wraps ImGui's global context. The placement stays fixed, as the glyphs are rasterised for its
// scale.
class Context {
public:
    explicit Context(const Matrix& placement) : matrix(placement) {
        ImGui::CreateContext();
        SetSkin(ImGui::GetStyle());
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        // Lets ImGui split lists that outgrow 16-bit indices; DrawCommand adds the offset.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        // Undoes the scale in AddFace: at scale 2 glyphs are baked 39.2 high and laid out 19.6
        // high, so they reach the screen at their baked size.
        io.FontGlobalScale = 1 / matrix.scale;
        for (const auto& [imKey, key] : EditingKeys) io.KeyMap[imKey] = static_cast<int>(key);
        for (ImWchar character = ' '; character <= '~'; ++character) _characters.insert(character);
        for (const char* name : Faces) AddFace(name);
        if (io.Fonts->Fonts.empty()) io.Fonts->AddFontDefault();
    }

    // Printable ASCII is in the set from the start. ImGui's default character is 16 bits wide, so
    // anything from 0xFFFF up is skipped. Just a character new to the set makes the atlas stale.
    void Need(std::string_view text) {
        while (!text.empty()) {
            const char32_t character = Strings::PopCodePoint(text);
            if (character > '~' && character < 0xFFFF)
                _stale |= _characters.insert(static_cast<ImWchar>(character)).second;
        }
    }

    // The atlas holds just the characters that have been asked for: all of Chinese would take seconds.
    void RefreshAtlas() {
        if (!std::exchange(_stale, false)) return;
        _ranges.clear();
        // ImGui reads pairs of first and last character up to a zero, so A and B become 65, 65,
        // 66, 66, 0.
        for (const ImWchar character : _characters) _ranges.insert(_ranges.end(), 2, character);
        _ranges.push_back(0);

        ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
        // ImGui keeps the bare pointer, so _ranges is a member, and the pointer is renewed here as
        // the vector may have moved.
        for (ImFontConfig& config : fonts.ConfigData) config.GlyphRanges = _ranges.data();
        fonts.Build();
        unsigned char* cover = nullptr;
        glm::ivec2 size;
        fonts.GetTexDataAsAlpha8(&cover, &size.x, &size.y);
        std::vector<std::uint8_t> pixels(std::size_t{4} * size.x * size.y);
        // White multiplied by its coverage: 128 becomes 128 in all four channels.
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = cover[i / 4];
        atlas.emplace(size, Texture::Format::Rgba, std::move(pixels));
    }

    void FeedInput() const {
        ImGuiIO& io = ImGui::GetIO();
        const Vec2 point = Input::PointerPosition();
        // The engine counts y from the bottom, the GUI from the top. With height 1000, scale 2 and
        // translation (0, 100), the pointer (200, 700) becomes (100, 100); ToScreen goes the other
        // way.
        const Vec2 units = (Vec2(point.x, Screen::Get().height - point.y) - matrix.translation) / matrix.scale;
        io.MousePos = {units.x, units.y};
        // A pointer marked as released counts as up even while it is still listed.
        io.MouseDown[0] = !Input::Pointers().empty() && !Input::Pointers().front().released;
        io.MouseWheel = Input::Wheel();
        // ImGui asserts on a time step of 0.
        io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
        io.AddInputCharactersUTF8(std::string(Input::TypedText()).c_str());
        std::ranges::fill(io.KeysDown, false);
        for (const Input::Key key : Input::Keys()) {
            io.KeysDown[static_cast<int>(key)] = true;
            io.KeysDownDuration[static_cast<int>(key)] = -1;  // The engine tells of presses, so each is a new one.
        }
    }

    Vec2 ToScreen(ImVec2 units) const {
        const Vec2 fromTop = Vec2(units.x, units.y) * matrix.scale + matrix.translation;
        return {fromTop.x, Screen::Get().height - fromTop.y};
    }

    const Matrix matrix;
    std::optional<Texture> atlas;
    std::vector<Item> items;

private:
    void AddFace(const char* name) {
        const Typeface* face = Typeface::Find(name);
        if (!face) return Log::Warning(std::string("The debug box lacks the font ") + name + ".");
        ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
        ImFontConfig config;
        config.FontNo = face->Index();
        // A later face fills the gaps of the first one found; merging needs a font to merge into.
        config.MergeMode = !fonts.Fonts.empty();
        config.OversampleH = config.OversampleV = 2;
        fonts.AddFontFromFileTTF(face->File().c_str(), LineHeight * matrix.scale, &config);
    }

    std::set<ImWchar> _characters;
    std::vector<ImWchar> _ranges;
    bool _stale = true;
};

Context* context = nullptr;

void Note(const std::string& text, ImVec2 min, ImVec2 max) {
    // Asked for before the visibility test, so a text can have its glyphs by the time it scrolls
    // into view.
    context->Need(text);
    if (!ImGui::IsRectVisible(min, max)) return;
    context->items.push_back({text, context->ToScreen({(min.x + max.x) / 2, (min.y + max.y) / 2})});
}

void NoteLast(const std::string& text) {
    Note(text, ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
}

// The batch knows only quads. A glyph's two triangles become one again, and any other triangle one with a corner twice.
void DrawCommand(QuadBatch& batch, const ImDrawList& list, const ImDrawCmd& command) {
    for (unsigned next = 0; next < command.ElemCount; next += 3) {
        const auto at = [&](int i) {
            return &list.VtxBuffer[command.VtxOffset + list.IdxBuffer[command.IdxOffset + next + i]];
        };
        // Plain shapes use one white texel for all corners, while a glyph spans a range of u.
        const bool glyph = at(0)->uv.x != at(2)->uv.x;
        // ImGui writes a glyph as corners 0, 1, 2, 0, 2, 3, clockwise from the top left, so at(5)
        // is the bottom left. Starting there makes corners 0 and 2 the opposite ends that uv
        // needs.
        const auto corners = glyph ? std::array{at(5), at(0), at(1), at(2)} : std::array{at(0), at(1), at(2), at(2)};
        Quad quad{.uv = {{corners[0]->uv.x, corners[0]->uv.y}, {corners[2]->uv.x, corners[2]->uv.y}}};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(corners[i]->col);
            quad.corners[i] = Vec3(context->ToScreen(corners[i]->pos), 0);
            quad.colors[i] = {color.x, color.y, color.z, color.w};
        }
        batch.Add(quad, &*context->atlas);
        if (glyph) next += 3;
    }
}

}  // namespace

// The atlas must be rebuilt before NewFrame, which locks it, and the input must be in place by
// then too. The recovery closes windows and styles that an exception left open, which ImGui would
// otherwise assert on.
void RunPass(const Matrix& matrix, Vec2 canvasSize, const std::function<void()>& contents) {
    if (!context) context = new Context(matrix);
    context->RefreshAtlas();
    context->FeedInput();
    context->items.clear();
    ImGui::GetIO().DisplaySize = {canvasSize.x, canvasSize.y};
    ImGui::NewFrame();
    LogExceptions(contents);
    ImGui::ErrorCheckEndFrameRecover(nullptr);
    ImGui::Render();
}

void Draw(QuadBatch& batch) {
    const ImDrawData* data = context ? ImGui::GetDrawData() : nullptr;
    if (!data) return;
    batch.SetTransform(Mat4(1));
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // Flipping y swaps top and bottom, so the lower corner comes from the clip's left and
            // bottom.
            batch.PushClip({context->ToScreen({clip.x, clip.w}), context->ToScreen({clip.z, clip.y})});
            DrawCommand(batch, *list, command);
            batch.PopClip();
        }
    }
}

std::span<const Item> Items() {
    return context ? context->items : std::span<const Item>();
}

// Returns the caller's own buffer, so `text` has to outlive the ImGui call.
const char* Glyphs(const std::string& text) {
    context->Need(text);
    return text.c_str();
}

// Scales the current window's font until set again, so callers restore NormalFontSize afterwards;
// 7 gives half size.
void SetFontSize(float size) {
    ImGui::SetWindowFontScale(size / NormalFontSize);
}

void Label(const std::string& text, Color color) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToIm(color));
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    NoteLast(text);
}

void TextIn(Vec2 topLeft, Vec2 size, const std::string& text, Color color, float align) {
    const std::string line = text.substr(0, text.find('\n'));
    const ImVec2 needed = ImGui::CalcTextSize(line.c_str());
    const ImVec4 area(topLeft.x, topLeft.y, topLeft.x + size.x, topLeft.y + size.y);
    // A text 16 wide in an area of 36, centred, starts 10 in; one that is too wide starts at the
    // left edge and loses its end.
    const ImVec2 pen(area.x + std::max(size.x - needed.x, 0.f) * align, area.y + (size.y - needed.y) / 2);
    ImGui::GetWindowDrawList()->AddText(nullptr, 0, pen, ImGui::GetColorU32(ToIm(color)), line.c_str(), nullptr, 0,
                                        &area);
    Note(line, {area.x, area.y}, {area.z, area.w});
}

bool Button(const std::string& text, Vec2 size) {
    const bool pressed = ImGui::Button(text.c_str(), {size.x, size.y});
    // What follows ## is identity and not shown: "60###fps" is noted as "60".
    NoteLast(text.substr(0, text.find("##")));
    return pressed;
}

bool TextButton(const std::string& text, Vec2 size, Color color, float align) {
    // Read before the button moves the cursor on. The size must not be 0, which InvisibleButton
    // asserts on.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // Known by its place, as its text may change between the press and the release.
    ImGui::PushID(static_cast<int>(ImGui::GetCursorPosY() * 1024 + ImGui::GetCursorPosX()));
    const bool pressed = ImGui::InvisibleButton("text", {size.x, size.y});
    ImGui::PopID();
    TextIn({at.x, at.y}, size, text, color, align);
    return pressed;
}

bool Toggle(const std::string& text, bool& on) {
    const bool changed = ImGui::Checkbox(text.c_str(), &on);
    NoteLast(text);
    return changed;
}

bool TextField(const char* id, std::string& text, float width) {
    ImGui::SetNextItemWidth(width);
    const bool changed = ImGui::InputText(id, &text);
    // Noted after the input, so characters just typed get their glyphs in the next pass.
    NoteLast(text);
    return changed;
}

void AlignRight(float width) {
    ImGui::SameLine();
    // Without enough room the item stays right after the previous one instead of covering it.
    ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), ImGui::GetContentRegionMax().x - width));
}

}  // namespace ZUV::Box::Gui
