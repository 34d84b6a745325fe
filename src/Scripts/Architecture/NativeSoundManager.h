// The place for a low-latency sound player, on platforms that have one. This one has none. Main thread only.
#pragma once

#include "Scripts/Prelude.h"

namespace Quillmere::Scripts {

class NativeSoundManager final : public Component {
public:
    static inline Ref<NativeSoundManager> Instance;

    void Initialize() {}
    void LoadAudio(std::string_view /*soundName*/) {}
    void PlayAudio(std::string_view /*soundName*/) {}

private:
    void Awake() override { Instance = this; }
};

}  // namespace Quillmere::Scripts
