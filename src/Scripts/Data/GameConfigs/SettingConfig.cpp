/*
 * Keeps three independent switches as booleans in the preference archive, each under its own key.
 */
#include "Scripts/Data/GameConfigs/SettingConfig.h"

namespace Quillmere::Scripts::Data::GameConfigs {
namespace {

constexpr std::string_view MusicKey = "key_music_enable";
constexpr std::string_view SoundKey = "key_sound_enable";
constexpr std::string_view VibrateKey = "key_vibrate_enable";

}  // namespace

bool SettingConfig::MusicEnable() const {
    // The default of true answers only while the key is absent. Once the player has switched music
    // off, the stored false wins. Sound and vibration below work the same way.
    return Archive->GetBool(MusicKey, true);
}

void SettingConfig::SetMusicEnable(bool enable) {
    Archive->SetBool(MusicKey, enable);
}

bool SettingConfig::SoundEnable() const {
    return Archive->GetBool(SoundKey, true);
}

void SettingConfig::SetSoundEnable(bool enable) {
    Archive->SetBool(SoundKey, enable);
}

bool SettingConfig::VibrateEnable() const {
    return Archive->GetBool(VibrateKey, true);
}

void SettingConfig::SetVibrateEnable(bool enable) {
    Archive->SetBool(VibrateKey, enable);
}

}  // namespace Quillmere::Scripts::Data::GameConfigs
