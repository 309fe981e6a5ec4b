// The page's settings form (web/page.js) reads and changes the player's
// record through these: the options and keys the settings tool edits, with
// the same values, saved as the game saves its record.
#include <emscripten.h>

#include "driver/startup.h"
#include "platform/input.h"
#include "platform/key_codes.h"
#include "platform/sound.h"
#include "prefs/prefs.h"
#include "web/page_saves.h"

// The form's fields: the four options, then the key slots Up, Left, Right,
// Down, A and B in the record's order.
enum SettingField { FieldMusic, FieldSmoothing, FieldResolution, FieldFrameSkip, FirstKeyField,
                    FieldCount = FirstKeyField + SpareKey };

struct OptionRange {
  int lowest;
  int highest;
};
static const OptionRange option_ranges[FirstKeyField] = {{0, 1}, {0, 1}, {1, 4}, {1, 7}};

static int32_t* field_of(int field) {
  switch (field) {
    case FieldMusic: return &prefs_record->music_on;
    case FieldSmoothing: return &prefs_record->texture_smoothing;
    case FieldResolution: return &prefs_record->object_resolution;
    case FieldFrameSkip: return &prefs_record->frame_skip;
    default: return &prefs_record->keys.key[field - FirstKeyField];
  }
}

extern "C" {

// A field's value in the record (a key as its stored code); -1 for no field.
EMSCRIPTEN_KEEPALIVE int page_setting(int field) {
  if (prefs_record == nullptr || field < 0 || field >= FieldCount)
    return -1;
  return *field_of(field);
}

// Sets a field of the record: 1 done, 0 a value the field cannot hold (a key
// the page cannot read, an option out of its range). Nothing is applied or
// saved until page_save_settings.
EMSCRIPTEN_KEEPALIVE int page_change_setting(int field, int value) {
  if (prefs_record == nullptr || field < 0 || field >= FieldCount)
    return 0;
  if (field < FirstKeyField ? value < option_ranges[field].lowest || value > option_ranges[field].highest
                            : page_key_code(value) <= 0)
    return 0;
  *field_of(field) = value;
  return 1;
}

// The stored code of a key the page's SDL reports; 0 for one that cannot be
// bound.
EMSCRIPTEN_KEEPALIVE int page_stored_key(int page_code) { return stored_key_code(page_code); }

// Applies the record's keys and options and saves it. Smoothing applies to
// pictures as they are loaded: from the next visit on.
EMSCRIPTEN_KEEPALIVE void page_save_settings() {
  if (prefs_record == nullptr)
    return;
  if (prefs_record->music_on == 0)
    music_command(MusicStop);
  apply_keys(prefs_record);
  apply_options();
  page_save(0);
}
}
