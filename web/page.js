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
