// The core's tables that are the same on every start: the templates with their palette
// icons, the catalogue's groups and makers, and the limits on slopes and openings.
export function readCoreTables(core) {
  const templates = core.TEMPLATES();
  const holeTemplates = core.HOLE_TEMPLATES();
  return {
    TEMPLATES: templates,
    HOLE_TEMPLATES: holeTemplates,
    TEMPLATE_GROUPS: core.TEMPLATE_GROUPS(),
    TEMPLATE_ICONS: Object.fromEntries([...templates, ...holeTemplates].map(({ id }) => [id, core.tplIconSvg(id)])),
    GROUPS: core.GROUPS(),
    MAKERS: core.MAKERS(),
    MAX_POLYGONS: core.MAX_POLYGONS(),
    MAX_HOLES: core.MAX_HOLES(),
  };
}
