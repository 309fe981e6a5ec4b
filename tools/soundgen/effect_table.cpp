// Recipes of the 31 effects, by the game's effect names (SoundId, file
// number minus 1000); the events named here are the ones that play each id.
#include "dsp.h"
#include "effect_synth.h"
#include "platform/sound_ids.h"

// Short names keep one layer per line readable.
static const int Sin = WaveSine, Sqr = WaveSquare, Pul = WavePulse, Saw = WaveSaw, Tri = WaveTriangle,
                 Noi = WaveNoise, Fm = WaveFm;
// FN, FL, FB and FH name the FilterMode values given to svf_step. FN returns the input and leaves
// the filter state untouched, while FL, FB and FH take the low-pass, band-pass and high-pass
// outputs. With FN the cut0, cut1 and q columns are read but never used, so the zeros written
// there have no effect. Jingle voices use the same names in their filt column, where cutoff plus
// cutoff_env sets the frequency.
static const int FN = FilterNone, FL = FilterLow, FB = FilterBand, FH = FilterHigh;
// W is a noise resample rate, not a pitch. add_layer takes a fresh noise value whenever the phase
// wraps or the rate reaches 0.45 × 44100 = 19845 Hz. 40000 is past that bound, so every sample is
// new and the noise is white before filtering. Lower rates such as SndLaunch's 9000 → 4000 hold
// each value longer, about 4.9 samples at 9000 Hz, which dulls and roughens the sound. Every layer
// that uses W sets f0 and f1 equal, so the rate never glides.
static const float W = 40000.0f;  // noise at full rate: white

// render_effect reads effect_info[id] and picks layer and note rows by their effect field, so the
// game's ids and this table's size must cover the same range; the build stops when the two counts
// differ. Order is not checked: each effect_info row must sit at the index equal to its id. The
// row positions here agree with the numbers in the jingle comments below: sparkle 14, fanfare 15,
// new game 22, title jingle B 30.
static_assert(kEffectCount == SoundIdCount, "one recipe per effect id of the game");

// Indexed by position, since render_effect never reads the id column. loudness_db is the target
// for the loudest-50 ms RMS, still capped by the −1.5 dBFS peak ceiling, so a spiky sound may end
// below its target. bpm only matters for effects with jingle notes: at 600 a beat lasts 0.1 s, at
// 90 (game over) 0.667 s. A zero delay or mix turns the echo off and adds no tail.
const EffectInfo effect_info[kEffectCount] = {
    // id name                      loud  bpm    echo: delay feedback mix
    {SndShot, "player shot", -15.0f, 120, 0, 0, 0},
    {SndDash, "dash whoosh", -14.0f, 120, 0, 0, 0},
    {SndLaunch, "launch pop", -15.0f, 120, 0, 0, 0},
    {SndSmallBurst, "small burst", -13.0f, 120, 0, 0, 0},
    {SndExplosion, "explosion", -11.5f, 120, 0, 0, 0},
    {SndBigExplosion, "big explosion", -11.0f, 120, 0, 0, 0},
    {SndRicochet, "ricochet off armour", -14.0f, 120, 0.07f, 0.25f, 0.25f},
    {SndFlyerDown, "shot down, falling", -13.0f, 120, 0, 0, 0},
    {SndLockOn, "lock-on blip", -16.0f, 120, 0, 0, 0},
    {SndSiren, "siren", -14.0f, 120, 0, 0, 0},
    {SndTink, "armour tink", -15.0f, 120, 0, 0, 0},
    {SndItem, "coin / extra life", -12.5f, 120, 0.09f, 0.3f, 0.25f},
    {SndWarning, "warning beeps", -14.0f, 120, 0, 0, 0},
    {SndEnemyFire, "enemy fire", -15.0f, 120, 0, 0, 0},
    {SndToss, "item sparkle", -13.5f, 600, 0.12f, 0.3f, 0.3f},
    {SndFanfare, "fanfare", -12.5f, 160, 0.14f, 0.25f, 0.2f},
    {SndPlayerHit, "player hit", -12.0f, 120, 0, 0, 0},
    {SndLifeLost, "life lost", -13.0f, 200, 0.15f, 0.25f, 0.2f},
    {SndStageClear, "stage clear", -12.5f, 150, 0.16f, 0.25f, 0.2f},
    {SndContinue, "continue", -12.5f, 240, 0.12f, 0.3f, 0.25f},
    {SndGameOver, "game over", -13.5f, 90, 0.2f, 0.3f, 0.22f},
    {SndTitleJingleA, "title jingle A", -12.5f, 150, 0.16f, 0.25f, 0.2f},
    {SndNewGame, "new game", -12.5f, 180, 0.14f, 0.25f, 0.2f},
    {SndPowerUp, "power-up", -13.5f, 900, 0.1f, 0.3f, 0.2f},
    {SndRumble, "rumble", -12.0f, 120, 0, 0, 0},
    {SndArmBossDown, "boss destroyed", -11.0f, 120, 0, 0, 0},
    {SndArmBossRoar, "boss roar", -12.0f, 120, 0, 0, 0},
    {SndCarrierDown, "carrier destroyed", -12.0f, 120, 0, 0, 0},
    {SndClang, "carrier hit clang", -15.0f, 120, 0, 0, 0},
    {SndSegmentDown, "flyer crash", -12.5f, 120, 0, 0, 0},
    {SndTitleJingleB, "title jingle B", -12.5f, 140, 0.17f, 0.25f, 0.2f},
};

// Each row is one layer mixed into its effect by add_layer; layers of one effect start at their
// own start second and add together. Effects with no rows here, such as the fanfare, are made only
// of notes. Times and lengths are in seconds and f0, f1 in Hz. level only sets the balance between
// layers, since normalise rescales the whole effect. rep copies the layer `period` seconds apart:
// SndWarning's 0.26 s beeps at 0, 0.4 and 0.8 s make it 1.06 s long.
const EffectLayer effect_layers[] = {
    // id wave start len   f0     f1     curve attack decay level filt cut0  cut1  q    fmR  fmI  vibR vibD drive rep period
    {SndShot, Pul, 0.0f, 0.13f, 1900, 380, 0.6f, 0.002f, 1.6f, 0.8f, FL, 7000, 2200, 0.8f, 0, 0, 0, 0, 0, 1, 0},
    {SndShot, Noi, 0.0f, 0.035f, W, W, 1, 0.001f, 3.0f, 0.35f, FH, 3000, 3000, 0.7f, 0, 0, 0, 0, 0, 1, 0},
    {SndShot, Sin, 0.0f, 0.07f, 320, 110, 0.7f, 0.002f, 2.0f, 0.45f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},

    {SndDash, Noi, 0.0f, 0.5f, W, W, 1, 0.06f, 1.3f, 1.0f, FB, 350, 3800, 2.5f, 0, 0, 0, 0, 0, 1, 0},
    {SndDash, Saw, 0.0f, 0.45f, 110, 520, 1.0f, 0.03f, 1.6f, 0.35f, FL, 700, 3000, 1.0f, 0, 0, 0, 0, 0, 1, 0},
    {SndDash, Sin, 0.0f, 0.3f, 90, 180, 1.0f, 0.02f, 1.5f, 0.4f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},

    {SndLaunch, Sin, 0.0f, 0.16f, 240, 70, 0.5f, 0.002f, 2.0f, 0.9f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},
    {SndLaunch, Noi, 0.0f, 0.2f, 9000, 4000, 1.0f, 0.002f, 3.0f, 0.6f, FL, 2600, 500, 0.8f, 0, 0, 0, 0, 0, 1, 0},
    {SndLaunch, Sqr, 0.0f, 0.045f, 700, 1000, 1.0f, 0.001f, 1.5f, 0.18f, FL, 4000, 4000, 0.7f, 0, 0, 0, 0, 0, 1, 0},

    {SndSmallBurst, Noi, 0.0f, 0.42f, 12000, 2500, 0.7f, 0.002f, 2.0f, 1.0f, FL, 6000, 350, 0.9f, 0, 0, 0, 0, 1.5f, 1, 0},
    {SndSmallBurst, Sin, 0.0f, 0.25f, 170, 45, 0.6f, 0.002f, 2.0f, 0.8f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},
    {SndSmallBurst, Noi, 0.0f, 0.03f, W, W, 1, 0.001f, 2.0f, 0.4f, FH, 2500, 2500, 0.7f, 0, 0, 0, 0, 0, 1, 0},

    {SndExplosion, Noi, 0.0f, 0.7f, 9000, 1400, 0.6f, 0.002f, 1.8f, 1.0f, FL, 4500, 170, 0.8f, 0, 0, 0, 0, 2.0f, 1, 0},
    {SndExplosion, Sin, 0.0f, 0.45f, 130, 34, 0.6f, 0.002f, 1.5f, 1.0f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},
    {SndExplosion, Noi, 0.0f, 0.05f, W, W, 1, 0.001f, 2.5f, 0.5f, FH, 2500, 2500, 0.7f, 0, 0, 0, 0, 0, 1, 0},
    {SndExplosion, Noi, 0.12f, 0.35f, 3000, 800, 1.0f, 0.01f, 2.0f, 0.35f, FB, 1200, 400, 1.5f, 0, 0, 0, 0, 0, 1, 0},

    {SndBigExplosion, Noi, 0.0f, 1.2f, 7000, 600, 0.6f, 0.003f, 1.6f, 1.0f, FL, 3200, 110, 0.8f, 0, 0, 0, 0, 2.5f, 1, 0},
    {SndBigExplosion, Sin, 0.0f, 0.9f, 95, 28, 0.6f, 0.003f, 1.3f, 1.1f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},
    {SndBigExplosion, Saw, 0.0f, 0.7f, 62, 30, 1.0f, 0.01f, 2.0f, 0.35f, FL, 400, 150, 0.8f, 0, 0, 0, 0, 0, 1, 0},
    {SndBigExplosion, Noi, 0.0f, 0.06f, W, W, 1, 0.001f, 2.5f, 0.55f, FH, 2000, 2000, 0.7f, 0, 0, 0, 0, 0, 1, 0},
    {SndBigExplosion, Noi, 0.2f, 0.6f, 2500, 600, 1.0f, 0.02f, 2.2f, 0.3f, FB, 900, 300, 1.2f, 0, 0, 0, 0, 0, 1, 0},

    {SndRicochet, Fm, 0.0f, 0.3f, 1900, 2600, 0.5f, 0.001f, 2.5f, 0.6f, FN, 0, 0, 1, 1.41f, 1.6f, 0, 0, 0, 1, 0},
    {SndRicochet, Sin, 0.0f, 0.14f, 1400, 3600, 0.7f, 0.001f, 1.5f, 0.35f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},
    {SndRicochet, Noi, 0.0f, 0.015f, W, W, 1, 0.0005f, 2.0f, 0.4f, FH, 4000, 4000, 0.7f, 0, 0, 0, 0, 0, 1, 0},

    {SndFlyerDown, Pul, 0.0f, 0.55f, 1500, 170, 1.3f, 0.003f, 0.9f, 0.55f, FL, 3500, 1500, 0.8f, 0, 0, 18, 0.5f, 0, 1, 0},
    {SndFlyerDown, Noi, 0.0f, 0.12f, 10000, 3000, 1.0f, 0.001f, 3.0f, 0.7f, FL, 3500, 600, 0.8f, 0, 0, 0, 0, 0, 1, 0},

    {SndLockOn, Sqr, 0.0f, 0.045f, 1568, 1568, 1, 0.001f, 0.6f, 0.5f, FL, 7000, 7000, 0.7f, 0, 0, 0, 0, 0, 1, 0},
    {SndLockOn, Sin, 0.0f, 0.045f, 3136, 3136, 1, 0.001f, 0.6f, 0.2f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},
    {SndLockOn, Sqr, 0.065f, 0.06f, 2093, 2093, 1, 0.001f, 0.8f, 0.5f, FL, 7000, 7000, 0.7f, 0, 0, 0, 0, 0, 1, 0},
    {SndLockOn, Sin, 0.065f, 0.06f, 4186, 4186, 1, 0.001f, 0.8f, 0.2f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},

    {SndSiren, Pul, 0.0f, 1.6f, 880, 880, 1, 0.04f, 0.15f, 0.6f, FL, 3000, 3000, 0.8f, 0, 0, 1.25f, 5.5f, 0.5f, 1, 0},
    {SndSiren, Tri, 0.0f, 1.6f, 440, 440, 1, 0.04f, 0.15f, 0.4f, FN, 0, 0, 1, 0, 0, 1.25f, 5.5f, 0, 1, 0},

    {SndTink, Fm, 0.0f, 0.14f, 1250, 1200, 1, 0.0005f, 3.0f, 0.6f, FN, 0, 0, 1, 2.76f, 3.0f, 0, 0, 0, 1, 0},
    {SndTink, Noi, 0.0f, 0.03f, W, W, 1, 0.0005f, 2.0f, 0.45f, FB, 3500, 3500, 1.5f, 0, 0, 0, 0, 0, 1, 0},
    {SndTink, Sin, 0.0f, 0.05f, 320, 200, 1, 0.001f, 2.0f, 0.3f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},

    {SndItem, Sqr, 0.0f, 0.075f, 987.77f, 987.77f, 1, 0.002f, 0.2f, 0.55f, FL, 8000, 8000, 0.7f, 0, 0, 0, 0, 0, 1, 0},
    {SndItem, Sqr, 0.075f, 0.42f, 1318.5f, 1318.5f, 1, 0.001f, 1.6f, 0.55f, FL, 8000, 8000, 0.7f, 0, 0, 0, 0, 0, 1, 0},
    {SndItem, Sin, 0.075f, 0.42f, 2637.0f, 2637.0f, 1, 0.001f, 2.0f, 0.15f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},

    {SndWarning, Sqr, 0.0f, 0.26f, 1046.5f, 1046.5f, 1, 0.004f, 0.25f, 0.45f, FL, 4000, 4000, 0.8f, 0, 0, 0, 0, 0, 3, 0.4f},
    {SndWarning, Pul, 0.0f, 0.26f, 523.25f, 523.25f, 1, 0.004f, 0.25f, 0.35f, FL, 4000, 4000, 0.8f, 0, 0, 0, 0, 0, 3, 0.4f},

    {SndEnemyFire, Saw, 0.0f, 0.2f, 950, 260, 0.8f, 0.002f, 1.4f, 0.55f, FL, 3000, 1200, 1.0f, 0, 0, 30, 0.6f, 0, 1, 0},
    {SndEnemyFire, Noi, 0.0f, 0.025f, W, W, 1, 0.001f, 2.0f, 0.3f, FH, 2500, 2500, 0.7f, 0, 0, 0, 0, 0, 1, 0},
    {SndEnemyFire, Sin, 0.0f, 0.08f, 500, 200, 1, 0.002f, 2.0f, 0.3f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},

    {SndPlayerHit, Pul, 0.0f, 0.45f, 620, 80, 0.7f, 0.002f, 1.3f, 0.7f, FL, 4500, 600, 0.9f, 0, 0, 25, 1.0f, 1.5f, 1, 0},
    {SndPlayerHit, Noi, 0.0f, 0.3f, 7000, 2000, 1.0f, 0.001f, 2.0f, 0.9f, FL, 6000, 400, 0.8f, 0, 0, 0, 0, 1.0f, 1, 0},
    {SndPlayerHit, Sin, 0.0f, 0.2f, 160, 50, 0.6f, 0.002f, 2.0f, 0.7f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},

    {SndNewGame, Saw, 0.0f, 0.38f, 180, 1500, 1.0f, 0.01f, 0.3f, 0.35f, FL, 600, 5000, 1.2f, 0, 0, 0, 0, 0, 1, 0},
    {SndNewGame, Noi, 0.0f, 0.38f, W, W, 1, 0.2f, 0.2f, 0.25f, FB, 800, 6000, 2.0f, 0, 0, 0, 0, 0, 1, 0},

    {SndPowerUp, Sin, 0.0f, 0.9f, 300, 1400, 1.0f, 0.02f, 0.8f, 0.3f, FN, 0, 0, 1, 0, 0, 12, 0.3f, 0, 1, 0},

    {SndRumble, Noi, 0.0f, 1.6f, 1200, 300, 1.0f, 0.15f, 1.2f, 1.0f, FL, 500, 120, 1.0f, 0, 0, 0, 0, 1.5f, 1, 0},
    {SndRumble, Sin, 0.0f, 1.5f, 55, 38, 1.0f, 0.1f, 1.0f, 0.8f, FN, 0, 0, 1, 0, 0, 6, 1.5f, 0, 1, 0},
    {SndRumble, Saw, 0.0f, 1.2f, 45, 35, 1.0f, 0.05f, 1.5f, 0.3f, FL, 300, 150, 0.8f, 0, 0, 0, 0, 0, 1, 0},
    {SndRumble, Noi, 0.0f, 0.1f, W, W, 1, 0.002f, 2.0f, 0.4f, FL, 2000, 2000, 0.7f, 0, 0, 0, 0, 0, 1, 0},

    {SndArmBossDown, Noi, 0.0f, 0.5f, 8000, 1500, 0.6f, 0.002f, 1.8f, 0.8f, FL, 4500, 200, 0.8f, 0, 0, 0, 0, 2.0f, 3, 0.3f},
    {SndArmBossDown, Sin, 0.0f, 0.35f, 120, 40, 0.6f, 0.002f, 1.5f, 0.8f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 3, 0.3f},
    {SndArmBossDown, Noi, 0.9f, 1.3f, 6000, 400, 0.6f, 0.003f, 1.5f, 1.0f, FL, 3500, 100, 0.8f, 0, 0, 0, 0, 2.5f, 1, 0},
    {SndArmBossDown, Sin, 0.9f, 1.0f, 90, 26, 0.6f, 0.003f, 1.2f, 1.2f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},
    {SndArmBossDown, Saw, 0.9f, 0.9f, 60, 28, 1.0f, 0.01f, 2.0f, 0.35f, FL, 350, 150, 0.8f, 0, 0, 0, 0, 0, 1, 0},
    {SndArmBossDown, Noi, 0.9f, 0.07f, W, W, 1, 0.001f, 2.5f, 0.5f, FH, 2000, 2000, 0.7f, 0, 0, 0, 0, 0, 1, 0},

    {SndArmBossRoar, Saw, 0.0f, 1.2f, 95, 62, 1.0f, 0.12f, 1.2f, 0.7f, FL, 500, 900, 2.0f, 0, 0, 7, 1.2f, 2.5f, 1, 0},
    {SndArmBossRoar, Pul, 0.0f, 1.2f, 190, 125, 1.0f, 0.12f, 1.2f, 0.4f, FL, 1200, 700, 1.5f, 0, 0, 7, 1.2f, 1.0f, 1, 0},
    {SndArmBossRoar, Noi, 0.0f, 1.2f, 3000, 1500, 1.0f, 0.15f, 1.2f, 0.35f, FL, 400, 300, 1.0f, 0, 0, 0, 0, 0, 1, 0},
    {SndArmBossRoar, Fm, 0.0f, 1.1f, 110, 80, 1.0f, 0.1f, 1.4f, 0.3f, FN, 0, 0, 1, 0.5f, 4.0f, 0, 0, 0, 1, 0},

    {SndCarrierDown, Noi, 0.0f, 0.6f, 9000, 1500, 0.6f, 0.002f, 1.8f, 1.0f, FL, 4500, 200, 0.8f, 0, 0, 0, 0, 2.0f, 1, 0},
    {SndCarrierDown, Sin, 0.0f, 0.4f, 140, 40, 0.6f, 0.002f, 1.5f, 0.9f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},
    {SndCarrierDown, Sqr, 0.12f, 0.25f, 880, 1760, 0.5f, 0.002f, 1.2f, 0.3f, FL, 6000, 6000, 0.7f, 0, 0, 0, 0, 0, 1, 0},
    {SndCarrierDown, Fm, 0.12f, 0.5f, 1320, 1320, 1, 0.001f, 2.0f, 0.25f, FN, 0, 0, 1, 2.0f, 1.2f, 0, 0, 0, 1, 0},

    {SndClang, Fm, 0.0f, 0.16f, 720, 700, 1, 0.0005f, 2.5f, 0.6f, FN, 0, 0, 1, 3.5f, 4.0f, 0, 0, 0, 1, 0},
    {SndClang, Noi, 0.0f, 0.04f, W, W, 1, 0.0005f, 2.0f, 0.45f, FB, 2000, 2000, 1.2f, 0, 0, 0, 0, 0, 1, 0},
    {SndClang, Sin, 0.0f, 0.06f, 220, 150, 1, 0.001f, 2.0f, 0.35f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},

    {SndSegmentDown, Saw, 0.0f, 0.5f, 1300, 160, 1.3f, 0.003f, 0.6f, 0.45f, FL, 3500, 900, 1.0f, 0, 0, 14, 0.4f, 0, 1, 0},
    {SndSegmentDown, Noi, 0.42f, 0.43f, 8000, 1500, 0.7f, 0.002f, 1.8f, 1.0f, FL, 4500, 250, 0.8f, 0, 0, 0, 0, 2.0f, 1, 0},
    {SndSegmentDown, Sin, 0.42f, 0.3f, 140, 45, 0.6f, 0.002f, 1.6f, 0.8f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},
};
// The count comes from the array size, so rows can be added without touching it. render_effect
// scans every row for each effect, and a row's position sets the noise seed of its layer (id × 131
// + row index), so moving rows changes the noise. Worked example for SndArmBossDown: the first two
// layers play three times, 0.3 s apart, and the large explosion starts at 0.9 s and runs 1.3 s.
// The effect is therefore 2.2 s long, with no echo tail since its echo is zero.
const int effect_layer_count = sizeof(effect_layers) / sizeof(effect_layers[0]);

// Names for the rows of jingle_voices. add_note reads jingle_voices[n.voice], so each name's value
// must equal the index of its row. A new voice needs its name added here at the same position as
// its row below, and a note's voice must stay below the row count, which is eight. The names only
// label the notes table; nothing checks them against the rows.
enum { Lead, Bass, Brass, Chime, Hat, Snare, Kick, Pad };

// A note mixes wave and wave2 in the ratio (1 − mix2) : mix2, with the second detuned by
// detune_cents; Chime's 1200 cents puts it an octave up. With sustain 0 a voice fades out during
// its decay, so Chime is silent about 0.5 s after its start however long it is held. Kick starts
// 24 semitones up and falls to its note in 50 ms. Hat noise ignores the note number, while Snare's
// triangle at mix 0.3 follows it. level sets the balance between voices.
const JingleVoice jingle_voices[] = {
    // wave wave2 pw   detune mix2 attack decay  sus   rel    filt cutoff env   q     fmR  fmI  vibR vibD  vibDel bend  bendT level
    {Pul, Sqr, 0.25f, 8, 0.4f, 0.004f, 0.25f, 0.65f, 0.08f, FL, 3500, 4000, 0.8f, 0, 0, 5.5f, 0.18f, 0.15f, 0, 0, 0.5f},       // Lead
    {Tri, Sqr, 0.5f, 0, 0.15f, 0.003f, 0.15f, 0.8f, 0.05f, FL, 1200, 800, 0.7f, 0, 0, 0, 0, 0, 0, 0, 0.7f},                    // Bass
    {Saw, Saw, 0.5f, 11, 0.5f, 0.02f, 0.3f, 0.75f, 0.1f, FL, 1400, 3200, 1.0f, 0, 0, 5, 0.12f, 0.25f, -0.7f, 0.06f, 0.4f},     // Brass
    {Fm, Sin, 0.5f, 1200, 0.3f, 0.002f, 0.5f, 0.0f, 0.35f, FN, 0, 0, 1, 3.5f, 2.2f, 0, 0, 0, 0, 0, 0.45f},                    // Chime
    {Noi, Noi, 0.5f, 0, 0, 0.001f, 0.05f, 0.0f, 0.03f, FH, 7000, 0, 0.7f, 0, 0, 0, 0, 0, 0, 0, 0.25f},                        // Hat
    {Noi, Tri, 0.5f, 0, 0.3f, 0.001f, 0.13f, 0.0f, 0.05f, FB, 1800, 1500, 0.6f, 0, 0, 0, 0, 0, 0, 0, 0.5f},                   // Snare
    {Sin, Sin, 0.5f, 0, 0, 0.001f, 0.22f, 0.0f, 0.04f, FN, 0, 0, 1, 0, 0, 0, 0, 0, 24, 0.05f, 0.9f},                          // Kick
    {Saw, Saw, 0.5f, 14, 0.5f, 0.08f, 0.4f, 0.7f, 0.35f, FL, 1500, 800, 0.7f, 0, 0, 0, 0, 0, 0, 0, 0.25f},                    // Pad
};

const JingleNote jingle_notes[] = {
    // item sparkle (14): a quick rising arpeggio
    {SndToss, Chime, 0.0f, 0.5f, 84, 0.9f}, {SndToss, Chime, 0.5f, 0.5f, 88, 0.9f}, {SndToss, Chime, 1.0f, 0.5f, 91, 0.9f},
    {SndToss, Chime, 1.5f, 2.0f, 96, 1.0f}, {SndToss, Lead, 0.0f, 0.4f, 72, 0.35f}, {SndToss, Lead, 0.5f, 0.4f, 76, 0.35f},
    {SndToss, Lead, 1.0f, 0.4f, 79, 0.35f}, {SndToss, Lead, 1.5f, 1.0f, 84, 0.35f},

    // fanfare (15): triplet pickup, then up the major triad to a held top
    {SndFanfare, Brass, 0.0f, 0.28f, 67, 0.8f}, {SndFanfare, Brass, 0.333f, 0.28f, 67, 0.8f}, {SndFanfare, Brass, 0.667f, 0.28f, 67, 0.8f},
    {SndFanfare, Brass, 1.0f, 0.9f, 72, 1.0f}, {SndFanfare, Brass, 1.0f, 0.9f, 64, 0.6f}, {SndFanfare, Brass, 1.0f, 0.9f, 67, 0.6f},
    {SndFanfare, Brass, 2.0f, 0.45f, 76, 0.9f}, {SndFanfare, Brass, 2.5f, 0.45f, 79, 0.9f},
    {SndFanfare, Brass, 3.0f, 2.0f, 84, 1.0f}, {SndFanfare, Brass, 3.0f, 2.0f, 76, 0.6f}, {SndFanfare, Brass, 3.0f, 2.0f, 79, 0.6f},
    {SndFanfare, Bass, 1.0f, 0.9f, 48, 0.9f}, {SndFanfare, Bass, 2.0f, 0.9f, 43, 0.9f}, {SndFanfare, Bass, 3.0f, 2.0f, 48, 0.9f},
    {SndFanfare, Kick, 1.0f, 0.3f, 36, 0.8f}, {SndFanfare, Kick, 3.0f, 0.3f, 36, 0.9f}, {SndFanfare, Snare, 2.0f, 0.2f, 55, 0.6f},
    {SndFanfare, Snare, 2.5f, 0.2f, 55, 0.5f},

    // life lost (17): a falling chromatic line over a falling bass
    {SndLifeLost, Lead, 0.0f, 0.45f, 76, 0.9f}, {SndLifeLost, Lead, 0.5f, 0.45f, 75, 0.9f}, {SndLifeLost, Lead, 1.0f, 0.45f, 74, 0.9f},
    {SndLifeLost, Lead, 1.5f, 2.0f, 73, 1.0f},
    {SndLifeLost, Bass, 0.0f, 0.45f, 45, 0.8f}, {SndLifeLost, Bass, 0.5f, 0.45f, 44, 0.8f}, {SndLifeLost, Bass, 1.0f, 0.45f, 43, 0.8f},
    {SndLifeLost, Bass, 1.5f, 2.0f, 42, 0.9f},

    // stage clear (18)
    {SndStageClear, Lead, 0.0f, 0.22f, 72, 0.9f}, {SndStageClear, Lead, 0.25f, 0.22f, 76, 0.9f}, {SndStageClear, Lead, 0.5f, 0.22f, 79, 0.9f},
    {SndStageClear, Lead, 0.75f, 0.7f, 84, 1.0f}, {SndStageClear, Lead, 1.5f, 0.22f, 81, 0.9f}, {SndStageClear, Lead, 1.75f, 0.22f, 83, 0.9f},
    {SndStageClear, Lead, 2.0f, 2.5f, 84, 1.0f},
    {SndStageClear, Brass, 0.75f, 0.7f, 76, 0.6f}, {SndStageClear, Brass, 0.75f, 0.7f, 79, 0.6f}, {SndStageClear, Brass, 1.5f, 0.45f, 69, 0.6f},
    {SndStageClear, Brass, 1.5f, 0.45f, 72, 0.6f}, {SndStageClear, Brass, 2.0f, 2.5f, 76, 0.7f}, {SndStageClear, Brass, 2.0f, 2.5f, 79, 0.7f},
    {SndStageClear, Bass, 0.0f, 0.7f, 48, 0.9f}, {SndStageClear, Bass, 0.75f, 0.7f, 43, 0.9f}, {SndStageClear, Bass, 1.5f, 0.45f, 41, 0.9f},
    {SndStageClear, Bass, 2.0f, 2.5f, 48, 0.9f},
    {SndStageClear, Kick, 0.0f, 0.3f, 36, 0.8f}, {SndStageClear, Kick, 0.75f, 0.3f, 36, 0.8f}, {SndStageClear, Kick, 2.0f, 0.3f, 36, 0.9f},
    {SndStageClear, Snare, 1.5f, 0.2f, 55, 0.6f}, {SndStageClear, Snare, 1.75f, 0.2f, 55, 0.6f}, {SndStageClear, Hat, 0.25f, 0.1f, 60, 0.6f},
    {SndStageClear, Hat, 0.5f, 0.1f, 60, 0.6f}, {SndStageClear, Hat, 1.25f, 0.1f, 60, 0.6f},

    // continue (19): a bright E major arpeggio that rings
    {SndContinue, Lead, 0.0f, 0.45f, 76, 0.9f}, {SndContinue, Lead, 0.5f, 0.45f, 80, 0.9f}, {SndContinue, Lead, 1.0f, 0.45f, 83, 0.9f},
    {SndContinue, Lead, 1.5f, 2.0f, 88, 1.0f}, {SndContinue, Chime, 1.5f, 2.0f, 88, 0.7f}, {SndContinue, Chime, 1.5f, 2.0f, 83, 0.5f},
    {SndContinue, Bass, 1.5f, 2.0f, 40, 0.8f},

    // game over (20): slow A minor phrase with a pad underneath
    {SndGameOver, Lead, 0.0f, 0.9f, 69, 0.9f}, {SndGameOver, Lead, 1.0f, 0.9f, 72, 0.9f}, {SndGameOver, Lead, 2.0f, 0.45f, 71, 0.85f},
    {SndGameOver, Lead, 2.5f, 0.45f, 68, 0.85f}, {SndGameOver, Lead, 3.0f, 1.2f, 69, 1.0f},
    {SndGameOver, Bass, 0.0f, 1.9f, 45, 0.8f}, {SndGameOver, Bass, 2.0f, 0.9f, 40, 0.8f}, {SndGameOver, Bass, 3.0f, 1.4f, 45, 0.8f},
    {SndGameOver, Pad, 0.0f, 1.9f, 57, 0.7f}, {SndGameOver, Pad, 0.0f, 1.9f, 60, 0.7f}, {SndGameOver, Pad, 0.0f, 1.9f, 64, 0.7f},
    {SndGameOver, Pad, 2.0f, 0.9f, 56, 0.7f}, {SndGameOver, Pad, 2.0f, 0.9f, 59, 0.7f}, {SndGameOver, Pad, 2.0f, 0.9f, 64, 0.7f},
    {SndGameOver, Pad, 3.0f, 1.2f, 57, 0.7f}, {SndGameOver, Pad, 3.0f, 1.2f, 60, 0.7f}, {SndGameOver, Pad, 3.0f, 1.2f, 64, 0.7f},

    // title jingle A (21): bright C major, I - vi - IV V - I
    {SndTitleJingleA, Lead, 0.0f, 0.45f, 79, 0.9f}, {SndTitleJingleA, Lead, 0.5f, 0.22f, 76, 0.8f}, {SndTitleJingleA, Lead, 0.75f, 0.22f, 79, 0.8f},
    {SndTitleJingleA, Lead, 1.0f, 0.45f, 84, 1.0f}, {SndTitleJingleA, Lead, 1.5f, 0.22f, 83, 0.8f}, {SndTitleJingleA, Lead, 1.75f, 0.22f, 81, 0.8f},
    {SndTitleJingleA, Lead, 2.0f, 0.45f, 79, 0.9f}, {SndTitleJingleA, Lead, 2.5f, 0.45f, 86, 0.9f}, {SndTitleJingleA, Lead, 3.0f, 1.5f, 84, 1.0f},
    {SndTitleJingleA, Brass, 0.0f, 0.9f, 64, 0.5f}, {SndTitleJingleA, Brass, 0.0f, 0.9f, 67, 0.5f}, {SndTitleJingleA, Brass, 1.0f, 0.9f, 64, 0.5f},
    {SndTitleJingleA, Brass, 1.0f, 0.9f, 69, 0.5f}, {SndTitleJingleA, Brass, 2.0f, 0.45f, 65, 0.5f}, {SndTitleJingleA, Brass, 2.0f, 0.45f, 69, 0.5f},
    {SndTitleJingleA, Brass, 2.5f, 0.45f, 67, 0.5f}, {SndTitleJingleA, Brass, 2.5f, 0.45f, 71, 0.5f}, {SndTitleJingleA, Brass, 3.0f, 1.5f, 64, 0.55f},
    {SndTitleJingleA, Brass, 3.0f, 1.5f, 67, 0.55f}, {SndTitleJingleA, Brass, 3.0f, 1.5f, 72, 0.55f},
    {SndTitleJingleA, Bass, 0.0f, 0.9f, 48, 0.9f}, {SndTitleJingleA, Bass, 1.0f, 0.9f, 45, 0.9f}, {SndTitleJingleA, Bass, 2.0f, 0.45f, 41, 0.9f},
    {SndTitleJingleA, Bass, 2.5f, 0.45f, 43, 0.9f}, {SndTitleJingleA, Bass, 3.0f, 1.5f, 48, 0.9f},
    {SndTitleJingleA, Kick, 0.0f, 0.3f, 36, 0.8f}, {SndTitleJingleA, Kick, 1.0f, 0.3f, 36, 0.8f}, {SndTitleJingleA, Kick, 2.0f, 0.3f, 36, 0.8f},
    {SndTitleJingleA, Kick, 3.0f, 0.3f, 36, 0.9f}, {SndTitleJingleA, Snare, 1.0f, 0.2f, 55, 0.5f}, {SndTitleJingleA, Snare, 2.5f, 0.2f, 55, 0.5f},
    {SndTitleJingleA, Hat, 0.5f, 0.1f, 60, 0.6f}, {SndTitleJingleA, Hat, 1.5f, 0.1f, 60, 0.6f}, {SndTitleJingleA, Hat, 2.0f, 0.1f, 60, 0.6f},

    // title jingle B (30): A minor rising to an A major close
    {SndTitleJingleB, Lead, 0.0f, 0.45f, 81, 0.9f}, {SndTitleJingleB, Lead, 0.5f, 0.45f, 76, 0.8f}, {SndTitleJingleB, Lead, 1.0f, 0.22f, 81, 0.8f},
    {SndTitleJingleB, Lead, 1.25f, 0.22f, 83, 0.8f}, {SndTitleJingleB, Lead, 1.5f, 0.45f, 84, 0.95f}, {SndTitleJingleB, Lead, 2.0f, 0.22f, 83, 0.8f},
    {SndTitleJingleB, Lead, 2.25f, 0.22f, 79, 0.8f}, {SndTitleJingleB, Lead, 2.5f, 0.45f, 88, 0.95f}, {SndTitleJingleB, Lead, 3.0f, 1.5f, 85, 1.0f},
    {SndTitleJingleB, Pad, 0.0f, 0.95f, 57, 0.7f}, {SndTitleJingleB, Pad, 0.0f, 0.95f, 60, 0.7f}, {SndTitleJingleB, Pad, 0.0f, 0.95f, 64, 0.7f},
    {SndTitleJingleB, Pad, 1.0f, 0.95f, 57, 0.7f}, {SndTitleJingleB, Pad, 1.0f, 0.95f, 60, 0.7f}, {SndTitleJingleB, Pad, 1.0f, 0.95f, 65, 0.7f},
    {SndTitleJingleB, Pad, 2.0f, 0.95f, 59, 0.7f}, {SndTitleJingleB, Pad, 2.0f, 0.95f, 62, 0.7f}, {SndTitleJingleB, Pad, 2.0f, 0.95f, 67, 0.7f},
    {SndTitleJingleB, Pad, 3.0f, 1.5f, 57, 0.8f}, {SndTitleJingleB, Pad, 3.0f, 1.5f, 61, 0.8f}, {SndTitleJingleB, Pad, 3.0f, 1.5f, 64, 0.8f},
    {SndTitleJingleB, Bass, 0.0f, 0.9f, 45, 0.9f}, {SndTitleJingleB, Bass, 1.0f, 0.9f, 41, 0.9f}, {SndTitleJingleB, Bass, 2.0f, 0.9f, 43, 0.9f},
    {SndTitleJingleB, Bass, 3.0f, 1.5f, 45, 0.9f},
    {SndTitleJingleB, Kick, 0.0f, 0.3f, 36, 0.8f}, {SndTitleJingleB, Kick, 1.0f, 0.3f, 36, 0.8f}, {SndTitleJingleB, Kick, 2.0f, 0.3f, 36, 0.8f},
    {SndTitleJingleB, Kick, 3.0f, 0.3f, 36, 0.9f}, {SndTitleJingleB, Snare, 1.0f, 0.2f, 55, 0.5f}, {SndTitleJingleB, Snare, 2.0f, 0.2f, 55, 0.5f},
    {SndTitleJingleB, Snare, 2.75f, 0.2f, 55, 0.45f}, {SndTitleJingleB, Hat, 0.5f, 0.1f, 60, 0.6f}, {SndTitleJingleB, Hat, 1.5f, 0.1f, 60, 0.6f},

    // new game (22): a rising sweep into a stab and a held high note
    {SndNewGame, Brass, 1.15f, 0.5f, 72, 0.9f}, {SndNewGame, Brass, 1.15f, 0.5f, 76, 0.7f}, {SndNewGame, Brass, 1.15f, 0.5f, 79, 0.7f},
    {SndNewGame, Lead, 1.15f, 0.35f, 84, 0.9f}, {SndNewGame, Lead, 1.6f, 1.2f, 88, 1.0f}, {SndNewGame, Chime, 1.6f, 1.2f, 88, 0.5f},
    {SndNewGame, Bass, 1.15f, 1.5f, 48, 0.9f}, {SndNewGame, Kick, 1.15f, 0.3f, 36, 0.9f},

    // power-up (23): a fast climb through C major
    {SndPowerUp, Lead, 0.0f, 0.9f, 60, 0.7f}, {SndPowerUp, Lead, 1.0f, 0.9f, 64, 0.72f}, {SndPowerUp, Lead, 2.0f, 0.9f, 67, 0.74f},
    {SndPowerUp, Lead, 3.0f, 0.9f, 72, 0.76f}, {SndPowerUp, Lead, 4.0f, 0.9f, 76, 0.78f}, {SndPowerUp, Lead, 5.0f, 0.9f, 79, 0.8f},
    {SndPowerUp, Lead, 6.0f, 0.9f, 84, 0.82f}, {SndPowerUp, Lead, 7.0f, 0.9f, 88, 0.84f}, {SndPowerUp, Lead, 8.0f, 0.9f, 91, 0.86f},
    {SndPowerUp, Lead, 9.0f, 0.9f, 96, 0.9f}, {SndPowerUp, Chime, 10.0f, 4.0f, 96, 0.8f}, {SndPowerUp, Chime, 10.0f, 4.0f, 91, 0.6f},
};
// The count comes from the array size, like the layer count. Notes of one effect need not be
// adjacent, since every row is scanned for each id. Each note's seed, id × 977 + row index, sets
// the oscillators' noise state, so moving rows changes Hat and Snare noise. Power-up at 900 bpm: a
// beat is 1/15 s, so the ten Lead notes climb over 0.67 s. The final chimes (beat 10, 4 beats) end
// at 14/15 + 0.35 ≈ 1.28 s, after the 0.9 s sweep layer.
const int jingle_note_count = sizeof(jingle_notes) / sizeof(jingle_notes[0]);
