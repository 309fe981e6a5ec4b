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
