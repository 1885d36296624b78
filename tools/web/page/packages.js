// The game's packages of files (made by tools/web/pack.mjs and listed in packages.json): the
// shell, needed before the game starts, and one package for each level after the first,
// fetched when the game first asks for it. A package's name holds a hash of its bytes, so it is
// kept in the browser's cache storage for good, and fetched again only when the game changed;
// where cache storage is missing (a page not served securely) the HTTP cache keeps it.
//
// For the game (src/platform/app/packages.cpp):
//   Module.hmFetchPackage(name)  starts a fetch, or restarts a failed one; a promise of its end
//   Module.hmPackageState(name)  -1 failed, 0..1 the share arrived, 2 ready (and for any name
//                                the page does not list: the shell carries that level)
// For the page: Module.hmShellPackage (a promise of the shell's bytes, started with the page),
// Module.hmWritePackage(name, bytes) puts its files into the file system, Module.hmPackages
// the manifest, Module.hmPackageFetches how many packages came from the network.
(function () {
  'use strict';
  var cacheName = 'hollowmere-packages';
  var states = {};
  var fetches = {};
  var manifest = null;
  var Module = window.Module;
  Module.hmPackageFetches = 0;

  function storage() {
    return window.caches ? caches.open(cacheName).catch(function () { return null; }) : Promise.resolve(null);
  }

  // The package's bytes, with progress(share) while they arrive; from cache storage when kept.
  function load(entry, progress) {
    var url = entry.file;
    return storage().then(function (cache) {
      return (cache ? cache.match(url) : Promise.resolve(undefined)).then(function (kept) {
        if (kept) return kept.arrayBuffer();
        return download(url, entry.size, progress).then(function (bytes) {
          Module.hmPackageFetches++;
          if (cache) cache.put(url, new Response(bytes)).catch(function () {});
          return bytes;
        });
      });
    }).then(function (bytes) {
      if (bytes.byteLength !== entry.size) throw new Error(url + ': ' + bytes.byteLength + ' bytes, expected ' + entry.size);
      return new Uint8Array(bytes);
    });
  }

  function download(url, size, progress) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
      if (!response.body || !response.body.getReader) return response.arrayBuffer();
      var reader = response.body.getReader();
      var bytes = new Uint8Array(size);
      var got = 0;
      function next() {
        return reader.read().then(function (part) {
          if (part.done) return bytes.buffer.slice(0, got);
          if (got + part.value.length > size) throw new Error(url + ': more bytes than the manifest says');
          bytes.set(part.value, got);
          got += part.value.length;
          progress(got / Math.max(1, size));
          return next();
        });
      }
      return next();
    });
  }

  // Forgets kept packages the current manifest no longer names.
  function dropStale() {
    storage().then(function (cache) {
      if (!cache) return;
      var wanted = {};
      Object.keys(manifest.packages).forEach(function (name) {
        wanted[new URL(manifest.packages[name].file, location.href).href] = true;
      });
      cache.keys().then(function (requests) {
        requests.forEach(function (request) { if (!wanted[request.url]) cache.delete(request); });
      });
    });
  }

  function listed(name) { return manifest && manifest.packages[name] && name !== 'shell'; }

  Module.hmWritePackage = function (name, bytes) {
    manifest.packages[name].files.forEach(function (file) {
      var path = file[0];
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes.subarray(file[1], file[2]));
    });
  };

  Module.hmFetchPackage = function (name) {
    if (!listed(name)) return Promise.resolve();
    if (fetches[name] && states[name] !== -1) return fetches[name];
    states[name] = 0;
    fetches[name] = load(manifest.packages[name], function (share) { states[name] = Math.min(share, 0.999); }).then(function (bytes) {
      Module.hmWritePackage(name, bytes);
      states[name] = 2;
    }, function (error) {
      console.warn('hollowmere: ' + name + ' could not be fetched: ' + error);
      states[name] = -1;
      throw error;
    });
    fetches[name].catch(function () {});
    return fetches[name];
  };

  Module.hmPackageState = function (name) {
    if (!listed(name)) return 2;
    return states[name] === undefined ? 0 : states[name];
  };

  // Started with the page, beside the script and the wasm.
  Module.hmShellPackage = fetch('packages.json', { cache: 'no-cache' }).then(function (response) {
    if (!response.ok) throw new Error('packages.json: HTTP ' + response.status);
    return response.json();
  }).then(function (list) {
    manifest = list;
    Module.hmPackages = list;
    dropStale();
    return load(list.packages.shell, function (share) { if (Module.hmShellProgress) Module.hmShellProgress(share); });
  });
})();
