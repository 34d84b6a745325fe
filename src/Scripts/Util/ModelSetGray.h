// Shows the renderer on its object in grey, as a diorama's item looks until it is built. Main thread only.
#pragma once

#include <memory>

#include "Engine/Render/Material.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts {

class ModelSetGray final : public Component {
public:
    void SetGray(bool isGray);

    void Read(Field fields) override { fields.Require("grayMaterial", grayMaterial); }

    std::shared_ptr<const Material> grayMaterial;

private:
    std::shared_ptr<const Material>& ShownMaterial() const;

    // The renderer's own, while the grey one stands in for it.
    std::shared_ptr<const Material> _material;
    bool _isGray = false;
};

}  // namespace Quillmere::Scripts
