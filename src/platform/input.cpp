#include "platform/input.h"

#include <SDL.h>

#include "platform/key_codes.h"


int joystick_ready = 0;

static SDL_Joystick* joystick = nullptr;

static const KeyBindings default_keys = {{
    273,  // up arrow
    276,  // left arrow
    275,  // right arrow
    274,  // down arrow
    122,  // Z: button A
    120,  // X: button B
    304,  // left Shift: read by no control
    32,   // space: start
}};

static KeyBindings keys = default_keys;

// The press the game waits to see released, if any.
enum AwaitedPress { NoPress, StartPress, EscapePress };
static int awaited_press = NoPress;

// Joystick buttons that act as each button; either of the pair counts.
struct ButtonPair {
  int slot;
  int first;
  int second;
};
static const ButtonPair button_a_pair = {AKey, 2, 0};
static const ButtonPair button_b_pair = {BKey, 3, 1};
static const ButtonPair button_start_pair = {StartKey, 8, 7};

// Keys are read as held states once a frame, so a press that goes down and
// up between two reads (a short tap, or any press while the machine is slow)
// would never be seen. SDL's event filter notes every key that goes down; a
// noted key counts as held at its next read, and only then is forgotten. A
// note older than TapLifetimeMs (half a second) is stale (the key was not read meanwhile, as
// the shot keys on the title) and no longer counts.
const Uint32 TapLifetimeMs = 500;
// The codes a note is kept for: SDL's keys; in the page, its character codes
// and its 1024 plus a USB usage number.
#ifdef __EMSCRIPTEN__
static const int TapCodes = PageKeyBase + 256;
#else
static const int TapCodes = SDLK_LAST;
#endif
static Uint32 tapped_at[TapCodes];
static bool tapped[TapCodes];
static bool watching_taps = false;

void note_key_press(int code) {
  if (code >= 0 && code < TapCodes) {
    tapped[code] = true;
    tapped_at[code] = SDL_GetTicks();
  }
}

static int SDLCALL note_tap(const SDL_Event* event) {
  if (event->type == SDL_KEYDOWN)
    note_key_press(event->key.keysym.sym);
  return 1;
}

static void watch_taps() {
  if (watching_taps)
    return;
#ifdef __EMSCRIPTEN__
  (void)note_tap;  // the page's SDL has no event filter: its loop notes the presses
#else
  SDL_SetEventFilter(note_tap);
#endif
  watching_taps = true;
}

// SDL's key array and its length. The page's SDL has SDL 1.2's call but
// leaves the length unset; its newer call sets it.
static const Uint8* key_state(int* numkeys) {
#ifdef __EMSCRIPTEN__
  return SDL_GetKeyboardState(numkeys);
#else
  return SDL_GetKeyState(numkeys);
#endif
}

// A code from a hand-edited file may lie outside SDL's key array: such a key
// is never held.
static int held(const Uint8* state, int numkeys, int stored) {
  watch_taps();
  const int code = platform_key_code(stored);
  if (code <= 0 || code >= numkeys)
    return 0;
  int down = state[code] == 1;
  if (code < TapCodes && tapped[code]) {
    down = down || SDL_GetTicks() - tapped_at[code] <= TapLifetimeMs;
    tapped[code] = false;
  }
  return down;
}

int open_joystick() {
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0) {
    joystick_ready = 0;
    return 0;
  }
  joystick_ready = 1;
  joystick = SDL_JoystickOpen(0);
  SDL_JoystickUpdate();
  return 1;
}

void read_direction(int* vertical, int* horizontal) {
  int numkeys = 0;
  const Uint8* state = key_state(&numkeys);
  int x = 0;
  int y = 0;
  if (joystick_ready) {
    SDL_JoystickUpdate();
    if (joystick != nullptr) {
      x = SDL_JoystickGetAxis(joystick, 0);
      y = SDL_JoystickGetAxis(joystick, 1);
    }
  }
  const int up = held(state, numkeys, keys.key[UpKey]) || y < -StickDeadZone;
  const int down = held(state, numkeys, keys.key[DownKey]) || y > StickDeadZone;
  const int left = held(state, numkeys, keys.key[LeftKey]) || x < -StickDeadZone;
  const int right = held(state, numkeys, keys.key[RightKey]) || x > StickDeadZone;
  *vertical = down - up;
  *horizontal = right - left;
  SDL_PumpEvents();
}

static int button(const ButtonPair& pair) {
  int numkeys = 0;
  const Uint8* state = key_state(&numkeys);
  int pressed = 0;
  if (joystick_ready) {
    SDL_JoystickUpdate();
    if (joystick != nullptr)
      pressed = SDL_JoystickGetButton(joystick, pair.first) == 1 ||
                SDL_JoystickGetButton(joystick, pair.second) == 1;
  }
  if (held(state, numkeys, keys.key[pair.slot]) || pressed) {
    SDL_PumpEvents();
    return 1;
  }
  return 0;
}

int button_a() { return button(button_a_pair); }
int button_b() { return button(button_b_pair); }
int button_start() { return button(button_start_pair); }

static int escape_held() {
  SDL_PumpEvents();
  int numkeys = 0;
  const Uint8* state = key_state(&numkeys);
  return held(state, numkeys, EscapeKey);
}

void await_start_release() { awaited_press = StartPress; }

int escape_pressed() {
  if (awaited_press != NoPress || !escape_held())
    return 0;
  awaited_press = EscapePress;
  return 1;
}

int awaiting_release() {
  SDL_PumpEvents();
  const int still = (awaited_press == StartPress && button_start()) ||
                    (awaited_press == EscapePress && escape_held());
  if (!still)
    awaited_press = NoPress;
  return still;
}

int key_down(int code) {
  int numkeys = 0;
  const Uint8* state = key_state(&numkeys);
  if (!held(state, numkeys, code))
    return 0;
  SDL_PumpEvents();
  return 1;
}

void set_default_keys(Prefs* p) { p->keys = default_keys; }

int fill_unset_keys(Prefs* p) {
  int filled = 0;
  for (int slot = 0; slot < KeySlotCount; slot++) {
    if (p->keys.key[slot] == 0) {
      p->keys.key[slot] = default_keys.key[slot];
      filled++;
    }
  }
  return filled;
}

void apply_keys(const Prefs* p) {
  keys = p->keys;
  watch_taps();
}

const KeyBindings* active_keys() { return &keys; }
