// The rules of the page's style sheets, and the addresses of the sheets whose rules cannot be
// read (another origin's, or one still loading): those give no rules, and a message about a
// missing rule names them.
export function styleRules() {
  const rules = [];
  const unreadable = [];
  for (const sheet of document.styleSheets) {
    let list;
    try {
      list = sheet.cssRules;
    } catch {
      unreadable.push(sheet.href ?? 'встроенные в страницу');
      continue;
    }
    for (const rule of list) rules.push(rule);
  }
  return { rules, unreadable };
}
