// The most text the page reads from one file, projects and imported slopes alike. Two full
// sets with every opening and sheet edit take well under a megabyte, a 100,000-vertex
// outline about 2.5 MB; longer text is refused before anything parses it: 64 MB of numbers
// held the page for seconds and took a gigabyte of its memory.
const MAX_FILE_MB = 8;
export const MAX_FILE_CHARS = MAX_FILE_MB * 1024 * 1024;

// The refusal of a file over the cap: what failed, then why.
export const tooLargeText = (failure) => `${failure}: файл больше ${MAX_FILE_MB} МБ.`;
