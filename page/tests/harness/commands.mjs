// The host's file commands, backed by a folder: relative paths count from it, as the
// host's count from its working directory. A failure is the error's text, never a throw.
import { link, mkdir, readFile, stat, unlink, writeFile } from 'node:fs/promises';
import { resolve } from 'node:path';

const utf8 = new TextDecoder('utf-8', { fatal: true });
// The most the host reads of one file.
const MAX_FILE_BYTES = 64 * 1024 * 1024;

// A system error as the host words it: the system's message and its error number.
function systemError(error) {
  if (!error.syscall) return error;
  const message = error.message.replace(/^[A-Z]+: /, '').replace(/, \w+ .*$/, '');
  return new Error(`${message[0].toUpperCase()}${message.slice(1)} (os error ${Math.abs(error.errno)})`);
}

function stringArg(command, args, key) {
  const value = args?.[key];
  if (typeof value === 'string') return value;
  throw new Error(`invalid args \`${key}\` for command \`${command}\`: ${value === undefined ? `command ${command} missing required key ${key}` : `invalid type: ${JSON.stringify(value)}, expected a string`}`);
}

const STRICT_BASE64 = /^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$/;

function decodeBase64(text) {
  if (!STRICT_BASE64.test(text)) throw new Error('Invalid padding');
  return Buffer.from(text, 'base64');
}

// The lock files held, each by the page (`owner`) that took it; a page that ends lets go of
// its locks, as a program that ends or crashes does.
const locks = new Map();

export function releaseLocks(owner) {
  for (const [path, holder] of locks) if (holder === owner) locks.delete(path);
}

// Returns the command table for one folder; `startupFile` is handed out once; `dataFolder`
// is the program's data folder, made on first use, or an Error when it cannot be made;
// `owner` stands for the program that takes lock files.
export function fileCommands(folder, startupFile, dataFolder, owner) {
  let startup = startupFile ?? null;
  const at = (command, args) => resolve(folder, stringArg(command, args, 'path'));
  const commands = {
    async file_exists(args) {
      const path = stringArg('file_exists', args, 'path');
      if (path === '') return false;
      return stat(resolve(folder, path)).then(() => true, () => false);
    },
    async read_text_file(args) {
      const path = at('read_text_file', args);
      if ((await stat(path)).size > MAX_FILE_BYTES) throw new Error('file is larger than 64 MiB');
      const bytes = await readFile(path);
      try {
        return utf8.decode(bytes);
      } catch {
        throw new Error('stream did not contain valid UTF-8');
      }
    },
    async write_text_file(args) {
      const path = at('write_text_file', args);
      await writeFile(path, stringArg('write_text_file', args, 'contents'));
      return null;
    },
    async write_base64_file(args) {
      const path = at('write_base64_file', args);
      await writeFile(path, decodeBase64(stringArg('write_base64_file', args, 'data')));
      return null;
    },
    // Never over another file, as the host's: a new link fails where the name is taken.
    async rename_file(args) {
      const from = at('rename_file', args);
      await link(from, resolve(folder, stringArg('rename_file', args, 'to')));
      await unlink(from);
      return null;
    },
    // Held in memory: the data folder then holds only the copies.
    async lock_file(args) {
      const path = at('lock_file', args);
      if (locks.has(path) && locks.get(path) !== owner) return false;
      locks.set(path, owner);
      return true;
    },
    async app_data_folder() {
      if (dataFolder instanceof Error) throw dataFolder;
      await mkdir(dataFolder, { recursive: true });
      return dataFolder;
    },
    async take_startup_file() {
      const path = startup;
      startup = null;
      return path === null ? null : { path };
    },
  };
  return Object.fromEntries(Object.entries(commands).map(([name, run]) => [
    name, (args) => run(args).catch((error) => { throw systemError(error); }),
  ]));
}
