// The page around the game: the loading bar, the picture scaled by whole
// multiples, full screen, and the saves kept in the browser's storage.
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  var canvas = document.getElementById('canvas');
  var progress = document.getElementById('progress');
  var status = document.getElementById('status');
  var loading = document.getElementById('loading');
  var storageNote = document.getElementById('storage-note');
  // The files the game writes beside itself, kept from visit to visit.
  var savedFiles = ['braxel.pref', 'last.replay', 'best.replay'];
  var saveDir = '/save';
  var storageWorks = false;

  Module.canvas = canvas;

  // "Downloading data... (12/345)" while the data arrives; '' once done.
  Module.setStatus = function (text) {
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m) {
      progress.value = Number(m[1]) / Number(m[2]);
      status.textContent = 'Loading ' + Math.round(100 * progress.value) + ' %';
    } else if (text) {
      status.textContent = text;
    } else {
      loading.hidden = true;
    }
  };

  // The 4:3 picture at the largest whole multiple of 640 x 480 that fits
  // (at least once), so that every pixel of the game stays square and sharp.
  function fitPicture() {
    var box = document.getElementById('stage').getBoundingClientRect();
    var scale = Math.max(1, Math.floor(Math.min(box.width / 640, box.height / 480)));
    canvas.style.width = 640 * scale + 'px';
    canvas.style.height = 480 * scale + 'px';
  }
  window.addEventListener('resize', fitPicture);
  document.addEventListener('fullscreenchange', fitPicture);
  fitPicture();

  document.getElementById('fullscreen').addEventListener('click', function () {
    // The picture's box goes full screen, so that the picture keeps a whole
    // multiple of its size there too.
    var stage = document.getElementById('stage');
    if (stage.requestFullscreen)
      stage.requestFullscreen();
    canvas.focus();
  });

  function sayNothingIsSaved() {
    storageWorks = false;
    storageNote.hidden = false;
  }

  // Before the game starts: the saved files back into its folder.
  function loadSaves() {
    addRunDependency('braxel-saves');
    function done(err) {
      if (err) {
        sayNothingIsSaved();
      } else {
        storageWorks = true;
        savedFiles.forEach(function (name) {
          try {
            FS.writeFile('/' + name, FS.readFile(saveDir + '/' + name));
          } catch (e) { /* not saved yet */ }
        });
      }
      removeRunDependency('braxel-saves');
    }
    // Without storage (a private window, storage turned off) either step
    // may throw or fail; the game then runs all the same.
    try {
      FS.mkdir(saveDir);
      FS.mount(IDBFS, {}, saveDir);
      FS.syncfs(true, done);
    } catch (e) {
      done(e);
    }
  }
  Module.preRun = (Module.preRun || []).concat([loadSaves]);

  // Called by the game once it has written its files.
  Module.braxelStore = function () {
    if (!storageWorks)
      return;
    savedFiles.forEach(function (name) {
      try {
        FS.writeFile(saveDir + '/' + name, FS.readFile('/' + name));
      } catch (e) { /* not written yet */ }
    });
    try {
      FS.syncfs(false, function (err) {
        if (err)
          sayNothingIsSaved();
        else
          Module.braxelStored = (Module.braxelStored || 0) + 1;  // kept by the browser
      });
    } catch (e) {
      sayNothingIsSaved();
    }
  };

  function gameRunning() {
    return typeof Module._page_save === 'function' && Module.calledRun;
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && gameRunning())
      Module._page_save(0);
  });
  window.addEventListener('pagehide', function () {
    if (gameRunning())
      Module._page_save(1);
  });
})();

// Sound: the effects come with the data loaded before the title; each music
// track is fetched when a stage first asks for it (web/page_music), so that
// the title does not wait for megabytes of music. Browsers start sound only
// after the player's first key or click: a note says so until then.
(function () {
  // The game's mixer decodes every sound itself (Web Audio), so the loader
  // need not make an <audio> element of each.
  Module.noAudioDecoding = true;

  var soundNote = document.getElementById('sound-note');
  function soundAllowed() {
    soundNote.hidden = true;
    ['keydown', 'mousedown', 'touchstart'].forEach(function (type) {
      window.removeEventListener(type, soundAllowed, true);
    });
  }
  ['keydown', 'mousedown', 'touchstart'].forEach(function (type) {
    window.addEventListener(type, soundAllowed, true);
  });

  var fetching = {};
  // Tracks put into the game's files so far, in order (for the tests).
  Module.braxelMusicArrived = [];
  Module.braxelFetchMusic = function (path) {
    if (fetching[path])
      return;
    fetching[path] = true;
    fetch(path).then(function (response) {
      if (!response.ok)
        throw new Error(path + ': ' + response.status);
      return response.arrayBuffer();
    }).then(function (data) {
      FS.writeFile('/' + path, new Uint8Array(data));
      Module._page_music_arrived();
      Module.braxelMusicArrived.push(path);
    }).catch(function (e) {
      // The stage plays without its music; the next that asks tries again.
      console.warn('music not loaded: ' + e);
    }).finally(function () {
      fetching[path] = false;
    });
  };
})();

// Gamepads: the page's SDL reads them through the browser's Gamepad API, but
// a browser shows a gamepad only after one of its buttons is pressed, so
// the game looks for it again then.
(function () {
  window.addEventListener('gamepadconnected', function () {
    if (typeof Module._page_gamepad_connected === 'function' && Module.calledRun)
      Module._page_gamepad_connected();
  });
})();

// The settings form: the options and keys of the player's record, read and
// written by the game's own code (web/page_settings), which applies them and
// saves the record as the game does. A key field takes the next key pressed.
(function () {
  var form = document.getElementById('settings-form');
  var fields = Array.prototype.slice.call(form.querySelectorAll('[data-field]'));
  // The stored codes the form shows, by field.
  var chosen = {};

  var specialNames = ['Keypad 0', 'Keypad 1', 'Keypad 2', 'Keypad 3', 'Keypad 4', 'Keypad 5',
    'Keypad 6', 'Keypad 7', 'Keypad 8', 'Keypad 9', 'Keypad .', 'Keypad /', 'Keypad *',
    'Keypad -', 'Keypad +', 'Keypad Enter', 'Keypad =', 'Up', 'Down', 'Right', 'Left', 'Insert',
    'Home', 'End', 'Page Up', 'Page Down', 'F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9',
    'F10', 'F11', 'F12', 'F13', 'F14', 'F15', '', '', '', 'Num Lock', 'Caps Lock',
    'Scroll Lock', 'Right Shift', 'Left Shift', 'Right Ctrl', 'Left Ctrl', 'Right Alt',
    'Left Alt', 'Right Meta', 'Left Meta', 'Left Super', 'Right Super', 'Alt Gr', 'Compose',
    'Help', 'Print', 'SysRq', 'Break', 'Menu', 'Power', 'Euro', 'Undo'];
  var characterNames = { 8: 'Backspace', 9: 'Tab', 13: 'Return', 27: 'Esc', 32: 'Space', 127: 'Delete' };
  function keyName(code) {
    if (characterNames[code])
      return characterNames[code];
    if (code > 32 && code < 127)
      return String.fromCharCode(code).toUpperCase();
    return specialNames[code - 256] || 'Key ' + code;
  }

  function show() {
    fields.forEach(function (f) {
      var field = Number(f.dataset.field);
      chosen[field] = Module._page_setting(field);
      if (f.tagName === 'SELECT')
        f.value = String(chosen[field]);
      else
        f.value = keyName(chosen[field]);
    });
    form.hidden = false;
  }
  function close() {
    form.hidden = true;
    Module.canvas.focus();
  }

  document.getElementById('settings').addEventListener('click', function () {
    if (!Module.calledRun)
      return;
    if (form.hidden)
      show();
    else
      close();
  });
  document.getElementById('settings-cancel').addEventListener('click', close);

  // Keys typed into the form are the form's, not the game's.
  ['keydown', 'keyup', 'keypress'].forEach(function (type) {
    form.addEventListener(type, function (e) { e.stopPropagation(); });
  });
  fields.forEach(function (f) {
    if (f.tagName !== 'INPUT')
      return;
    var field = Number(f.dataset.field);
    f.addEventListener('focus', function () { f.value = 'Press a key'; });
    f.addEventListener('blur', function () { f.value = keyName(chosen[field]); });
    f.addEventListener('keydown', function (e) {
      if (e.key === 'Tab')
        return;
      e.preventDefault();
      var stored = Module._page_stored_key(SDL.lookupKeyCodeForEvent(e));
      if (stored > 0) {
        chosen[field] = stored;
        f.value = keyName(stored);
      } else {
        f.value = 'Not this key';
      }
    });
  });

  form.addEventListener('submit', function (e) {
    e.preventDefault();
    fields.forEach(function (f) {
      var field = Number(f.dataset.field);
      var value = f.tagName === 'SELECT' ? Number(f.value) : chosen[field];
      Module._page_change_setting(field, value);
    });
    Module._page_save_settings();
    close();
  });
})();

// Replays: the last and best downloaded as files; a replay file opened by
// the chooser or dropped onto the page is watched with the viewer's keys
// (Esc ends, space pauses, F held runs four ticks a frame).
(function () {
  var note = document.getElementById('replay-note');
  var chooser = document.getElementById('replay-file');
  var OpenedReplay = '/opened.replay';
  var refusals = {
    1: 'This replay was recorded on another timetable; it cannot be played here.',
    2: 'This is not a replay that can be played.',
    3: 'A replay can be watched once the game under way has ended.',
  };

  function say(text) {
    note.textContent = text;
    note.hidden = !text;
  }

  function download(name) {
    var bytes;
    try {
      bytes = FS.readFile('/' + name);
    } catch (e) {
      say('No ' + name + ' yet: it is written when a game ends.');
      return;
    }
    say('');
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 0);
  }

  // Watches the bytes of a replay file; the game must be running.
  Module.braxelWatchReplay = function (bytes) {
    FS.writeFile(OpenedReplay, bytes);
    var refused = Module.ccall('page_open_replay', 'number', ['string'], [OpenedReplay]);
    say(refusals[refused] || '');
    Module.canvas.focus();
    return refused;
  };

  function watchFile(file) {
    if (!file || !Module.calledRun)
      return;
    file.arrayBuffer().then(function (buffer) {
      Module.braxelWatchReplay(new Uint8Array(buffer));
    });
  }

  document.getElementById('download-last').addEventListener('click', function () { download('last.replay'); });
  document.getElementById('download-best').addEventListener('click', function () { download('best.replay'); });
  document.getElementById('open-replay').addEventListener('click', function () { chooser.click(); });
  chooser.addEventListener('change', function () {
    watchFile(chooser.files[0]);
    chooser.value = '';
  });
  document.addEventListener('dragover', function (e) { e.preventDefault(); });
  document.addEventListener('drop', function (e) {
    e.preventDefault();
    watchFile(e.dataTransfer.files[0]);
  });
})();
