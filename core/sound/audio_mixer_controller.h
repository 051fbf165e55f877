/*
 * Declares a component that turns message names into sounds. Content fills the clip fields through
 * the settings in bind; a play message reaches a one-line method, which hands its clip to
 * PlayClip, and that puts it on the effect source. The two source handles are not settings: awake
 * finds them, so play, mute and volume calls have an effect only after it has run. Volume messages
 * go through the Value methods, while muting acts on both sources and leaves their volumes alone.
 */
#pragma once
// The sound manager on the object tagged "AudioMixerController": every named effect plays on
// one effect source (a new one cuts the last), and the sound settings go to that source and
// to the music source on the object tagged "GameController".
#include "engine/audio/audio_source.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

// A new sound takes four matching additions: a clip field, its setting, its Play method and its
// message. If the message is left out the code still compiles, but the sound cannot be asked for
// by name.
class AudioMixerController : public engine::Component {
    KISSA_COMPONENT(AudioMixerController, engine::Component)
public:
    // Lives on another object and stays empty when awake finds no source there, so check it before
    // use. GameplayController looks up its source on the object with the same tag, so starting or
    // stopping the music here also changes what its isPlaying checks see.
    engine::Handle<engine::AudioSource> m_MusicAudioSource;
    // Taken from this component's own object. Since the effects share it, one volume and one mute
    // flag cover them all; an effect cannot have its own level here.
    engine::Handle<engine::AudioSource> m_AudioSource;
    // The clip fields have no default sound and get theirs from the settings. PlayClip does not
    // test for an unset clip but passes it to the source as it is.
    engine::ClipRef m_TapSound;
    // The words stand in another order in the method and message, PlaySystemButtonTapSound, so a
    // search for one name misses the other. This is also a separate clip from m_ButtonTapSound.
    engine::ClipRef m_TapSystemButtonSound;
    engine::ClipRef m_GetItemSound;
    engine::ClipRef m_ButtonTapSound;
    engine::ClipRef m_UnlockKeySound;
    engine::ClipRef m_LockKeySound;
    engine::ClipRef m_BookTurnPageSound;
    engine::ClipRef m_OpenMemoSound;
    engine::ClipRef m_OpenShikakeSound;
    engine::ClipRef m_OpenDoorSound;
    engine::ClipRef m_OpenHikidashiSound;
    engine::ClipRef m_OpenHirakidoSound;
    engine::ClipRef m_OpenBoxSound;
    engine::ClipRef m_OpenShojiSound;
    engine::ClipRef m_SetPartsSound;
    engine::ClipRef m_SwitchSound;
    engine::ClipRef m_SetItemSound;
    engine::ClipRef m_KnockDoorSound;
    engine::ClipRef m_ToppingSound;
    engine::ClipRef m_CardReaderSound;
    engine::ClipRef m_UnlockJigsawSound;
    engine::ClipRef m_OpenCafe2FGateSound;
    engine::ClipRef m_OpenReizokoSound;
    engine::ClipRef m_BirdSound;
    engine::ClipRef m_DobutsuNGSound;
    engine::ClipRef m_DobutsuOKSound;
    engine::ClipRef m_OpenHondanaSound;
    engine::ClipRef m_HandMixerSound;
    engine::ClipRef m_PutCoinSound;
    engine::ClipRef m_OpenOvenSound;
    engine::ClipRef m_PushReziButtonSound;
    engine::ClipRef m_WaruTamagoSound;
    engine::ClipRef m_KidoTabletSound;
    engine::ClipRef m_SetJigsawSound;

    // Settings and messages are matched by these strings, not by the C++ names. Changing a string
    // breaks the content or code that uses it without any compile error, so change both sides
    // together.
    static void bind(engine::Binder<AudioMixerController>& b) {
        using C = AudioMixerController;
        b.setting("m_TapSound", &C::m_TapSound);
        b.setting("m_TapSystemButtonSound", &C::m_TapSystemButtonSound);
        b.setting("m_GetItemSound", &C::m_GetItemSound);
        b.setting("m_ButtonTapSound", &C::m_ButtonTapSound);
        b.setting("m_UnlockKeySound", &C::m_UnlockKeySound);
        b.setting("m_LockKeySound", &C::m_LockKeySound);
        b.setting("m_BookTurnPageSound", &C::m_BookTurnPageSound);
        b.setting("m_OpenMemoSound", &C::m_OpenMemoSound);
        b.setting("m_OpenShikakeSound", &C::m_OpenShikakeSound);
        b.setting("m_OpenDoorSound", &C::m_OpenDoorSound);
        b.setting("m_OpenHikidashiSound", &C::m_OpenHikidashiSound);
        b.setting("m_OpenHirakidoSound", &C::m_OpenHirakidoSound);
        b.setting("m_OpenBoxSound", &C::m_OpenBoxSound);
        b.setting("m_OpenShojiSound", &C::m_OpenShojiSound);
        b.setting("m_SetPartsSound", &C::m_SetPartsSound);
        b.setting("m_SwitchSound", &C::m_SwitchSound);
        b.setting("m_SetItemSound", &C::m_SetItemSound);
        b.setting("m_KnockDoorSound", &C::m_KnockDoorSound);
        b.setting("m_ToppingSound", &C::m_ToppingSound);
        b.setting("m_CardReaderSound", &C::m_CardReaderSound);
        b.setting("m_UnlockJigsawSound", &C::m_UnlockJigsawSound);
        b.setting("m_OpenCafe2FGateSound", &C::m_OpenCafe2FGateSound);
        b.setting("m_OpenReizokoSound", &C::m_OpenReizokoSound);
        b.setting("m_BirdSound", &C::m_BirdSound);
        b.setting("m_DobutsuNGSound", &C::m_DobutsuNGSound);
        b.setting("m_DobutsuOKSound", &C::m_DobutsuOKSound);
        b.setting("m_OpenHondanaSound", &C::m_OpenHondanaSound);
        b.setting("m_HandMixerSound", &C::m_HandMixerSound);
        b.setting("m_PutCoinSound", &C::m_PutCoinSound);
        b.setting("m_OpenOvenSound", &C::m_OpenOvenSound);
        b.setting("m_PushReziButtonSound", &C::m_PushReziButtonSound);
        b.setting("m_WaruTamagoSound", &C::m_WaruTamagoSound);
        b.setting("m_KidoTabletSound", &C::m_KidoTabletSound);
        b.setting("m_SetJigsawSound", &C::m_SetJigsawSound);
        // ApplicationController::start sends this name once the saved state is loaded. Sent before
        // that, it would apply the static fields' starting values, which are zero for both
        // volumes.
        b.message("InitSoundVolume", &C::InitSoundVolume);
        b.message("MuteSoundVolume", &C::MuteSoundVolume);
        b.message("UnmuteSoundVolume", &C::UnmuteSoundVolume);
        // The two volume messages carry a float, unlike the mute and play messages, which take no
        // argument.
        b.message("SetMusicVolume", &C::SetMusicVolume);
        b.message("SetEffectVolume", &C::SetEffectVolume);
        b.message("PlayTapSound", &C::PlayTapSound);
        b.message("PlaySystemButtonTapSound", &C::PlaySystemButtonTapSound);
        b.message("PlayGetItemSound", &C::PlayGetItemSound);
        b.message("PlayButtonTapSound", &C::PlayButtonTapSound);
        b.message("PlayUnlockKeySound", &C::PlayUnlockKeySound);
        b.message("PlayLockKeySound", &C::PlayLockKeySound);
        b.message("PlayBookTurnPageSound", &C::PlayBookTurnPageSound);
        b.message("PlayOpenMemoSound", &C::PlayOpenMemoSound);
        b.message("PlayOpenShikakeSound", &C::PlayOpenShikakeSound);
        b.message("PlayOpenDoorSound", &C::PlayOpenDoorSound);
        b.message("PlayOpenHikidashiSound", &C::PlayOpenHikidashiSound);
        b.message("PlayOpenHirakidoSound", &C::PlayOpenHirakidoSound);
        b.message("PlayOpenBoxSound", &C::PlayOpenBoxSound);
        b.message("PlayOpenShojiSound", &C::PlayOpenShojiSound);
        b.message("PlaySetPartsSound", &C::PlaySetPartsSound);
        b.message("PlaySwitchSound", &C::PlaySwitchSound);
        b.message("PlaySetItemSound", &C::PlaySetItemSound);
        b.message("PlayKnockDoorSound", &C::PlayKnockDoorSound);
        b.message("PlayToppingSound", &C::PlayToppingSound);
        b.message("PlayCardReaderSound", &C::PlayCardReaderSound);
        b.message("PlayUnlockJigsawSound", &C::PlayUnlockJigsawSound);
        b.message("PlayOpenCafe2FGateSound", &C::PlayOpenCafe2FGateSound);
        b.message("PlayOpenReizokoSound", &C::PlayOpenReizokoSound);
        b.message("PlayBirdSound", &C::PlayBirdSound);
        b.message("PlayDobutsuNGSound", &C::PlayDobutsuNGSound);
        b.message("PlayDobutsuOKSound", &C::PlayDobutsuOKSound);
        b.message("PlayOpenHondanaSound", &C::PlayOpenHondanaSound);
        b.message("PlayHandMixerSound", &C::PlayHandMixerSound);
        b.message("PlayPutCoinSound", &C::PlayPutCoinSound);
        b.message("PlayOpenOvenSound", &C::PlayOpenOvenSound);
        b.message("PlayPushReziButtonSound", &C::PlayPushReziButtonSound);
        b.message("PlayWaruTamagoSound", &C::PlayWaruTamagoSound);
        b.message("PlayKidoTabletSound", &C::PlayKidoTabletSound);
        b.message("PlaySetJigsawSound", &C::PlaySetJigsawSound);
    }

    // Copies the stored on/off setting and both volumes to the sources. It can be called again
    // whenever those fields change, as it neither starts nor stops the music.
    void InitSoundVolume();
    // Neither this nor UnmuteSoundVolume writes soundOn. The caller has to store the choice as
    // well, or the next InitSoundVolume puts the old setting back.
    void MuteSoundVolume();
    void UnmuteSoundVolume();
    // The message form only forwards, so a volume set by message and one set directly through
    // SetMusicVolumeValue follow the same path.
    void SetMusicVolume(float _volume) { SetMusicVolumeValue(_volume); }
    void SetEffectVolume(float _volume) { SetEffectVolumeValue(_volume); }
    // The value goes to the source unclamped, so keep it within the 0..1 that
    // ApplicationController gives for musicVolume. It is not stored there either: if 0.3 is set
    // here while musicVolume holds 0.8, the next InitSoundVolume returns the source to 0.8.
    void SetMusicVolumeValue(float _value);
    void SetEffectVolumeValue(float _value);

    // The Play methods read their field at the moment of the call, so a clip replaced at run time
    // is used from the next call on.
    void PlayTapSound() { PlayClip(m_TapSound); }
    void PlaySystemButtonTapSound() { PlayClip(m_TapSystemButtonSound); }
    void PlayGetItemSound() { PlayClip(m_GetItemSound); }
    void PlayButtonTapSound() { PlayClip(m_ButtonTapSound); }
    void PlayUnlockKeySound() { PlayClip(m_UnlockKeySound); }
    void PlayLockKeySound() { PlayClip(m_LockKeySound); }
    void PlayBookTurnPageSound() { PlayClip(m_BookTurnPageSound); }
    void PlayOpenMemoSound() { PlayClip(m_OpenMemoSound); }
    void PlayOpenShikakeSound() { PlayClip(m_OpenShikakeSound); }
    void PlayOpenDoorSound() { PlayClip(m_OpenDoorSound); }
    void PlayOpenHikidashiSound() { PlayClip(m_OpenHikidashiSound); }
    void PlayOpenHirakidoSound() { PlayClip(m_OpenHirakidoSound); }
    void PlayOpenBoxSound() { PlayClip(m_OpenBoxSound); }
    void PlayOpenShojiSound() { PlayClip(m_OpenShojiSound); }
    void PlaySetPartsSound() { PlayClip(m_SetPartsSound); }
    void PlaySwitchSound() { PlayClip(m_SwitchSound); }
    void PlaySetItemSound() { PlayClip(m_SetItemSound); }
    void PlayKnockDoorSound() { PlayClip(m_KnockDoorSound); }
    void PlayToppingSound() { PlayClip(m_ToppingSound); }
    void PlayCardReaderSound() { PlayClip(m_CardReaderSound); }
    void PlayUnlockJigsawSound() { PlayClip(m_UnlockJigsawSound); }
    void PlayOpenCafe2FGateSound() { PlayClip(m_OpenCafe2FGateSound); }
    void PlayOpenReizokoSound() { PlayClip(m_OpenReizokoSound); }
    void PlayBirdSound() { PlayClip(m_BirdSound); }
    void PlayDobutsuNGSound() { PlayClip(m_DobutsuNGSound); }
    void PlayDobutsuOKSound() { PlayClip(m_DobutsuOKSound); }
    void PlayOpenHondanaSound() { PlayClip(m_OpenHondanaSound); }
    void PlayHandMixerSound() { PlayClip(m_HandMixerSound); }
    void PlayPutCoinSound() { PlayClip(m_PutCoinSound); }
    void PlayOpenOvenSound() { PlayClip(m_OpenOvenSound); }
    void PlayPushReziButtonSound() { PlayClip(m_PushReziButtonSound); }
    void PlayWaruTamagoSound() { PlayClip(m_WaruTamagoSound); }
    void PlayKidoTabletSound() { PlayClip(m_KidoTabletSound); }
    void PlaySetJigsawSound() { PlayClip(m_SetJigsawSound); }

protected:
    // The lookups belong here and not in start: ApplicationController sends InitSoundVolume from
    // its own start, and with the handles still empty that call would change nothing.
    void awake() override;

private:
    // Plays on the effect source whatever the sound setting: with sound off the source is muted.
    void PlayClip(const engine::ClipRef& clip);
};

}  // namespace kissa
