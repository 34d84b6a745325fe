// Base of the components that draw quads. Main thread only.
//
// Each camera draws its renderers by sorting layer, then order, then from far to near, then in the order of enabling.
#pragma once

#include <memory>
#include <span>

#include "Engine/Render/Material.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Camera;
class QuadBatch;

// Where a camera also sees meshes, Back lies behind them all, Forward before them all, and the rest among them.
enum class SortingLayer { Back, BackEntity, MediumEntity, ForwardEntity, BackOverEntity, ForwardOverEntity, Forward };
ENUM_NAMES(SortingLayer, Back, BackEntity, MediumEntity, ForwardEntity, BackOverEntity, ForwardOverEntity, Forward)

class Renderer : public Component {
public:
    // Those that are active and enabled, in no particular order.
    static std::span<Renderer* const> All();

    // Adds this frame's quads, without changing the scene. The batch's transform is the object's world matrix, and its
    // material this renderer's.
    virtual void Draw(QuadBatch& batch) = 0;
    // Sets the batch up as Draw expects it, draws, and puts it back. For the frame, and for groups.
    void Submit(QuadBatch& batch);

    // A null camera is the screen itself, where a world unit is a pixel. By default a renderer is seen by the cameras
    // of its object's layer, unless it lies inside a group.
    virtual bool IsSeenBy(const Camera* camera) const;
    // A group, such as a canvas, is sorted as one thing, and submits the renderers on the objects below it itself.
    virtual bool IsGroup() const { return false; }

    // Overrides of these two and of the hooks below call them too.
    void Read(Field fields) override;
    void Expose(Bindings& bindings) override;

    // Breaks ties in sorting.
    std::uint64_t EnableOrder() const { return _enableOrder; }

    SortingLayer sortingLayer = SortingLayer::MediumEntity;
    int sortingOrder = 0;
    std::shared_ptr<const Material> material;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    void FindGroup();

    std::size_t _slot = 0;
    std::uint64_t _enableOrder = 0;
    bool _grouped = false;
};

}  // namespace Engine
