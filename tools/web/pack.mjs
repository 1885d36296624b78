// Packs the files the browser build reads into packages the page fetches:
//   node tools/web/pack.mjs OUT_DIR [--exclude SUFFIX]... SOURCE@MOUNT...
// Each SOURCE (a folder or a file) is placed at MOUNT in the browser's file system. Every
// level but the first has a package of its own, holding its models, textures, hint pictures
// and item pictures (see packageOf); the levels are the room folders under Prefabs/Rooms and
// the tutorial. All other
// files, the first room's among them, make the "shell" package the page needs before the game
// starts. Writes OUT_DIR/packages.json and OUT_DIR/packages/NAME.HASH.data; a package's name
// holds a hash of its bytes, so a browser may keep it for good. Stale package files are removed.
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { basename, join, posix } from 'node:path';

const [outDir, ...rest] = process.argv.slice(2);
const excluded = [];
const mounts = [];
for (let i = 0; i < rest.length; ++i) {
  if (rest[i] === '--exclude') excluded.push(rest[++i]);
  else mounts.push(rest[i]);
}
if (!outDir || mounts.length === 0) {
  console.error('usage: pack.mjs OUT_DIR [--exclude SUFFIX]... SOURCE@MOUNT...');
  process.exit(2);
}

// [browser path, file on disk], sorted, so the same inputs give the same bytes.
function listFiles() {
  const files = [];
  const walk = (disk, mount) => {
    if (statSync(disk).isDirectory()) {
      for (const name of readdirSync(disk).sort()) walk(join(disk, name), posix.join(mount, name));
    } else if (!excluded.some((suffix) => mount.endsWith(suffix))) {
      files.push([mount, disk]);
    }
  };
  for (const mount of mounts) {
    const at = mount.lastIndexOf('@');
    if (at <= 0) throw new Error(`${mount}: expected SOURCE@MOUNT`);
    walk(mount.slice(0, at), mount.slice(at + 1));
  }
  return files.sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0));
}

// The levels that come in packages of their own: the tutorial and every room after the first.
function levelNames(files) {
  const rooms = new Set();
  for (const [path] of files) {
    const m = /\/Prefabs\/Rooms\/(Room (\d+))\//.exec(path);
    if (m && Number(m[2]) > 1) rooms.add(m[1]);
  }
  return ['Tutorial', ...[...rooms].sort()];
}

// A level's own files: under Models/ (and Models/Textures/) those named after it ("Room 2.glb",
// "Room 2 Light.png", "Tutorial Items.glb"), its hint pictures (Pictures/Hints/LEVEL/) and its
// item pictures (Item Pictures/LEVEL/).
function packageOf(path, levels) {
  const hints = /\/(?:Pictures\/Hints|Item Pictures)\/([^/]+)\//.exec(path);
  const name = hints ? hints[1] : /\/Models\/(Textures\/)?[^/]+$/.test(path) ? basename(path) : null;
  if (name === null) return 'shell';
  for (const level of levels)
    if (name === level || name.startsWith(level + ' ') || name.startsWith(level + '.')) return level;
  return 'shell';
}

const files = listFiles();
const levels = levelNames(files);
const groups = new Map([['shell', []], ...levels.map((level) => [level, []])]);
for (const file of files) groups.get(packageOf(file[0], levels)).push(file);

mkdirSync(join(outDir, 'packages'), { recursive: true });
const manifest = { packages: {} };
const written = new Set();
for (const [name, members] of groups) {
  if (members.length === 0) continue;
  const parts = [];
  const entries = [];
  let size = 0;
  for (const [path, disk] of members) {
    const bytes = readFileSync(disk);
    entries.push([path, size, size + bytes.length]);
    parts.push(bytes);
    size += bytes.length;
  }
  const data = Buffer.concat(parts);
  const hash = createHash('sha256').update(data).digest('hex').slice(0, 12);
  const file = `packages/${name.replace(/[^A-Za-z0-9]+/g, '-').toLowerCase()}.${hash}.data`;
  if (!existsSync(join(outDir, file))) writeFileSync(join(outDir, file), data);
  written.add(basename(file));
  manifest.packages[name] = { file, size, files: entries };
}
for (const name of readdirSync(join(outDir, 'packages')))
  if (!written.has(name)) rmSync(join(outDir, 'packages', name));
writeFileSync(join(outDir, 'packages.json'), JSON.stringify(manifest));
for (const [name, entry] of Object.entries(manifest.packages))
  console.log(`package ${name}: ${entry.files.length} files, ${(entry.size / 1e6).toFixed(2)} MB`);
