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
      Module.braxelMusicArrived.push(path);
    }).catch(function (e) {
      // The stage plays without its music; the next that asks tries again.
      console.warn('music not loaded: ' + e);
    }).finally(function () {
      fetching[path] = false;
    });
  };
})();
