// A sound, baked from NAME.sound.json: Catalog::Load<AudioClip>("Sound/Up"). Immutable, so any thread may read it.
#pragma once

#include <memory>
#include <string>

namespace Engine {

class AudioClip {
public:
    // Reads NAME.wav.
    static std::shared_ptr<const AudioClip> Load(const std::string& name);
    // Throws AssetError unless `wave` is a WAV file.
    AudioClip(const std::string& name, std::string wave);

    // The last part of the asset's name.
    const std::string& Name() const { return _name; }
    // Positive, and never reused within a process.
    int Id() const { return _id; }
    // In seconds.
    float Length() const { return _length; }
    const std::string& Wave() const { return _wave; }

private:
    std::string _name;
    std::string _wave;
    int _id;
    float _length;
};

}  // namespace Engine
