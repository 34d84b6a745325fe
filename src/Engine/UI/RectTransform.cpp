#include "Engine/UI/RectTransform.h"

#include <array>

namespace Engine {
namespace {

Rect ReadAnchors(const Field& field) {
    if (!field.Value().is_string()) {
        const auto span = field.As<Vec4>();
        return {{span.x, span.y}, {span.z, span.w}};
    }
    static constexpr std::pair<std::string_view, std::array<float, 4>> presets[] = {
        {"TopLeft", {0, 1, 0, 1}},     {"Top", {.5f, 1, .5f, 1}},           {"TopRight", {1, 1, 1, 1}},
        {"Left", {0, .5f, 0, .5f}},    {"Center", {.5f, .5f, .5f, .5f}},    {"Right", {1, .5f, 1, .5f}},
        {"BottomLeft", {0, 0, 0, 0}},  {"Bottom", {.5f, 0, .5f, 0}},        {"BottomRight", {1, 0, 1, 0}},
        {"StretchTop", {0, 1, 1, 1}},  {"StretchMiddle", {0, .5f, 1, .5f}}, {"StretchBottom", {0, 0, 1, 0}},
        {"StretchLeft", {0, 0, 0, 1}}, {"StretchCenter", {.5f, 0, .5f, 1}}, {"StretchRight", {1, 0, 1, 1}},
        {"Stretch", {0, 0, 1, 1}},
    };
    const auto wanted = field.As<std::string>();
    for (const auto& [name, span] : presets) {
        if (name == wanted) return {{span[0], span[1]}, {span[2], span[3]}};
    }
    field.Fail("expected an anchor such as Center, TopLeft, Stretch or StretchBottom");
}

constexpr Rect WholeParent{{0, 0}, {1, 1}};

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* own = object.GetComponent<RectTransform>()) return *own;
    auto& added = object.AddComponent<RectTransform>();
    added._sizeDelta = Vec2(0);
    added.SetAnchors(WholeParent);
    return added;
}

void RectTransform::SetAnchors(Rect anchors) {
    _anchors = anchors;
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Place();
}

Vec2 RectTransform::AnchoredPosition() const {
    return _anchoredPosition + (Vec2(GetTransform().localPosition) - _placedAt);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    _placedAt = GetTransform().localPosition;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Place();
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorRect().Size());
}

void RectTransform::Stretch() {
    _anchors = WholeParent;
    _sizeDelta = Vec2(0);
    SetAnchoredPosition(Vec2(0));
}

Vec3 RectTransform::WorldCenter() const {
    return GetTransform().ToWorld({LocalRect().Center(), 0});
}

void RectTransform::Read(Field fields) {
    if (const auto anchor = fields.Find("anchor")) _anchors = ReadAnchors(*anchor);
    if (_anchors.Size().x != 0) _sizeDelta.x = 0;
    if (_anchors.Size().y != 0) _sizeDelta.y = 0;
    fields("pivot", _pivot);
    fields("position", _anchoredPosition);
    fields("size", _sizeDelta);

    if (Vec4 inset; fields("inset", inset)) {
        const Vec2 low(inset.x, inset.y), high(inset.z, inset.w);
        _sizeDelta -= low + high;
        _anchoredPosition += low * (1.f - _pivot) - high * _pivot;
    }
    Place();
}

void RectTransform::Expose(Bindings& bindings) {
    bindings.Property(
        "anchoredPosition", [this] { return Vec4(AnchoredPosition(), 0, 0); },
        [this](Vec4 value) { SetAnchoredPosition(value); });
    bindings.Property("size", [this] { return Vec4(_sizeDelta, 0, 0); }, [this](Vec4 value) { SetSizeDelta(value); });
}

void RectTransform::Awake() {
    GameObject* parent = Owner().Parent();
    if (parent && parent->GetComponentInParent<RectTransform>()) Of(*parent);
    Place();
}

void RectTransform::OnParentChanged() {
    // A change of parent that kept the world pose has rewritten the local position, which must then stand.
    if (const Vec2 local = GetTransform().localPosition; local != _placedAt) {
        const Rect anchors = AnchorRect();
        SetAnchoredPosition(local - (anchors.min + anchors.Size() * _pivot));
    } else {
        Place();
    }
}

Rect RectTransform::AnchorRect() const {
    const GameObject* parent = Owner().Parent();
    const auto* outer = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!outer) return {};
    const Rect area = outer->LocalRect();
    return {area.min + area.Size() * _anchors.min, area.min + area.Size() * _anchors.max};
}

void RectTransform::Place() {
    const Rect anchors = AnchorRect();
    _anchoredPosition = AnchoredPosition();
    _size = anchors.Size() + _sizeDelta;
    _placedAt = anchors.min + anchors.Size() * _pivot + _anchoredPosition;
    Vec3& local = GetTransform().localPosition;
    local = Vec3(_placedAt, local.z);

    if (std::exchange(_placedRect, LocalRect()) == LocalRect()) return;
    for (const auto& child : Owner().Children()) {
        if (auto* inner = child->GetComponent<RectTransform>()) inner->Place();
    }
}

}  // namespace Engine
