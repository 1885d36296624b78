// Runs inside the game's script before the game starts. The data folder /data lives in
// IndexedDB: it is read in before main() and written back after every change the game makes,
// and once more when the page is hidden or left. The hooks below are what the game's
// platform calls on the page (see src/platform/app/runner_web.cpp).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('hollowmere-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('hollowmere: saved data could not be read: ' + error);
    removeRunDependency('hollowmere-data');
  });
});

// The shell's files (fetched by the page's packages.js since the page opened) are put in before
// main(); so is the level's package when the address names a level (?level=N).
Module.preRun.push(function () {
  addRunDependency('hollowmere-shell');
  Module.hmShellPackage.then(function (bytes) {
    Module.hmWritePackage('shell', bytes);
    var level = new URLSearchParams(location.search).get('level');
    if (level === null) return;
    return Module.hmFetchPackage(level === '0' ? 'Tutorial' : 'Room ' + level);
  }).then(function () {
    removeRunDependency('hollowmere-shell');
  }, function (error) {
    console.warn('hollowmere: the game\'s files could not be fetched: ' + error);
    if (Module.hmLoadFailed) Module.hmLoadFailed();
  });
});

// The page's address picks how the game runs; read before the runtime takes its arguments.
(function () {
  var query = new URLSearchParams(location.search);
  var args = [];
  if (query.has('step')) {
    // Frames only when the page's script asks for them, at a fixed step.
    Module.hmStepped = true;
    args.push('--frames', '1000000000');
  }
  // ?level=N opens that level's room straight away, as `hollowmere --level N` does.
  if (query.has('level')) args.push('--level', query.get('level'));
  if (args.length) Module.arguments = args;
})();

// Writes /data back to IndexedDB. A write asked for while one is under way runs after it,
// so the last change always reaches the disk. `hmSaves` counts finished writes.
(function () {
  var busy = false, again = false;
  Module.hmSaves = 0;
  Module.hmDataChanged = function () {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (error) {
      busy = false;
      if (error) console.warn('hollowmere: saving failed: ' + error);
      else Module.hmSaves++;
      if (again) { again = false; Module.hmDataChanged(); }
    });
  };
  Module.hmSaving = function () { return busy || again; };
  function flush() { if (typeof FS !== 'undefined' && FS.syncfs && Module.calledRun) Module.hmDataChanged(); }
  window.addEventListener('pagehide', flush);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') flush();
  });
})();

// Frame times in milliseconds, the first frame's moment, and the run's end.
Module.hmFrameTimes = [];
Module.hmFrameDone = function (ms) {
  if (Module.hmFirstFrameAt === undefined) {
    Module.hmFirstFrameAt = performance.now();
    if (Module.onFirstFrame) Module.onFirstFrame();
  }
  if (Module.hmFrameTimes.length < 100000) Module.hmFrameTimes.push(ms);
};
