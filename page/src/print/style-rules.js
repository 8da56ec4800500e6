// Every rule of the page's style sheets that can be read; a sheet whose rules cannot be read
// gives none.
export function* styleRules() {
  for (const sheet of document.styleSheets) {
    let list;
    try {
      list = sheet.cssRules;
    } catch {
      continue;
    }
    yield* list;
  }
}
