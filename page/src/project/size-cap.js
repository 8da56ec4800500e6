import { errorText } from '../base/status.js';

// The most a file may hold, projects and imported slopes alike: 8 MiB of its UTF-8 bytes.
// Two full sets with every opening and sheet edit take well under a megabyte, a
// 100,000-vertex outline about 2.5 MB; larger files are refused before anything parses
// them: 64 MB of numbers held the page for seconds and took a gigabyte of its memory.
const MAX_FILE_MB = 8;
export const MAX_FILE_BYTES = MAX_FILE_MB * 1024 * 1024;

// The host reads no file over 64 MiB and refuses it with this text: such a file is over
// the cap as well, and is refused with the cap's message.
const HOST_TOO_LARGE = 'file is larger than';
export const hostRefusedAsTooLarge = (error) => errorText(error).startsWith(HOST_TOO_LARGE);

// The refusal of a file over the cap: what failed, then why.
export const tooLargeText = (failure) => `${failure}: файл больше ${MAX_FILE_MB} МБ.`;

// Whether text read from a UTF-8 file is over the cap. A UTF-16 unit takes one to three
// bytes (two of a surrogate pair four), so the length settles most texts; the rest are
// counted in place rather than encoded into a copy.
export function textOverCap(text) {
  if (text.length > MAX_FILE_BYTES) return true;
  if (text.length * 3 <= MAX_FILE_BYTES) return false;
  let bytes = 0;
  for (let i = 0; i < text.length; i += 1) {
    const unit = text.charCodeAt(i);
    if (unit < 0x80) bytes += 1;
    else if (unit < 0x800 || (unit >= 0xd800 && unit < 0xe000)) bytes += 2;
    else bytes += 3;
    if (bytes > MAX_FILE_BYTES) return true;
  }
  return false;
}
