/*
 * Loads a clip by name, borrows a source from the pool, plays the clip on it and gives the source
 * back once the clip's length has passed. Plays marked isOnce also enter their clip's id in a set
 * for that time, which turns away a second such play. Awake has to run first, as it sets the
 * instance and the parent for new sources.
 */
#include "Scripts/Architecture/AudioManager.h"

#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/SettingConfig.h"
#include "Scripts/Util/LogUtils.h"
#include "Scripts/Util/TimeUtil.h"

namespace Quillmere::Scripts {

namespace {

Ref<AudioManager> instance;

void LogSound(std::string_view step, std::string_view name) {
    // Returns before the time is read and the text is built, so sounds cost no formatting while
    // logging is off.
    if (!LogUtils::IsEnabled()) return;
    LogUtils::AudioLog(fmt::format("{} - {} sound {}", TimeUtil::NowToUnixTimeMilliseconds(), step, name));
}

}  // namespace

AudioManager& AudioManager::Instance() {
    return *instance;
}

// Sources are switched on when taken and off when returned, and maxFree bounds how many idle ones
// are kept. The create callback runs on demand, so it sees the poolParent that Awake has settled.
AudioManager::AudioManager()
    : _audioPool({
          .create = [this]() -> AudioSource& { return ProductAudioSource(); },
          .onTake = [](AudioSource& source) { source.Owner().SetActive(true); },
          .onReturn = [](AudioSource& source) { source.Owner().SetActive(false); },
          .onDestroy = [](AudioSource& source) { LoadManager::ReleaseGO(source.Owner()); },
          .maxFree = 10,
      }) {}

void AudioManager::Awake() {
    instance = this;
    Owner().KeepAcrossScenes();
    if (!poolParent) poolParent = Owner();
}

bool AudioManager::SoundEnable() const {
    return Data::GameArchives::GetConfig<Data::GameConfigs::SettingConfig>().SoundEnable();
}

void AudioManager::LoadAndPlayEffect(const std::string& name, int priority, bool isOnce) {
    LogSound("try to load", name);
    LoadManager::LoadAudioAsync(name, {this, [=, this](std::shared_ptr<const AudioClip> clip) {
                                           PlayEffect(name, std::move(clip), priority, isOnce);
                                       }});
}

void AudioManager::PlayEffect(const std::string& name, std::shared_ptr<const AudioClip> clip, int priority,
                              bool isOnce) {
    // The setting is read when the clip arrives, so sound turned off during loading still silences
    // it.
    if (!SoundEnable() || !clip) return;
    const int id = clip->Id();
    // The insert fails when the id is already there. If clip 7 is playing with isOnce, another
    // isOnce play of 7 stops here, while a play without isOnce neither checks the set nor enters
    // it.
    if (isOnce && !_playingClips.insert(id).second) return;

    AudioSource& source = _audioPool.Take();
    source.clip = std::move(clip);
    source.priority = priority;
    LogSound("start play", name);
    source.Play();
    // Not awaited: the task runs on by itself while this method returns.
    RecycleAudioSourceWhenFinish({id, source}, isOnce);
}

AudioSource& AudioManager::ProductAudioSource() {
    return GameObject::Create("Effect", &*poolParent).AddComponent<AudioSource>();
}

// The component is taken by value because the coroutine still needs it after the wait, when the
// caller's temporary is gone.
Task<> AudioManager::RecycleAudioSourceWhenFinish(AudioComponent component, bool once) {
    co_await Delay(component.audioSource->clip->Length(), DestroyToken());
    if (once) _playingClips.erase(component.id);
    // The source may have been destroyed during the wait. The id is released before this test, so
    // the clip can play again either way.
    if (component.audioSource) _audioPool.Return(*component.audioSource);
}

}  // namespace Quillmere::Scripts
