// A star that flies along a random curve, shrinking as it goes.
#pragma once

#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Util/BezierUtil.h"

namespace Samples::Tweens {

// Reads its two end points and a duration from fields, and launches a new star at each call of
// DoStar.
class BezierTest final : public Engine::Component {
public:
    void Read(Engine::Field fields) override {
        fields.Require("start", _start);
        fields.Require("end", _end);
        fields("duration", _duration);
    }

    void DoStar() {
        using namespace Quillmere::Scripts;
        const auto path = BezierUtil::GetRandomPoint(_start->transform.Position(), _end->transform.Position());
        const Ref<GameObject> star = LoadManager::Instantiate(LoadAddress::UI, "BigStar", _start.Get());
        // Runs beside the flight for the same time, so the star reaches a scale of 0.7 as it
        // arrives. Only the end of the flight releases it.
        Engine::Tweens::Scale(*star, 0.7f, _duration);
        BezierUtil::DoCubicBezier(*star, path, _duration).OnComplete([star] { LoadManager::ReleaseGO(star); });
    }

private:
    Engine::Ref<Engine::GameObject> _start, _end;
    float _duration = 1;
};

}  // namespace Samples::Tweens
