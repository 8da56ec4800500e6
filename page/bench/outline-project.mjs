// The outlines of the outline benchmarks and their project: one slope with the outline in
// set 1, profiled sheet as the material, set 2 empty; as the text of a project file.

// A 20 m circle of N vertices.
export const circleOutline = (vertices) => Array.from({ length: vertices }, (_, k) => {
  const a = (2 * Math.PI * k) / vertices;
  return { x: +(10 + 10 * Math.cos(a)).toFixed(4), y: +(10 + 10 * Math.sin(a)).toFixed(4) };
});

// A comb of N horizontal teeth, 4N + 1 vertices: teeth 5 mm high with 5 mm gaps, 10 m long
// off a 1 m back, so that every tooth's long sides span the same x range.
export function combOutline(teeth) {
  const w = 0.005;
  const points = [{ x: 0, y: 0 }];
  for (let k = 0; k < teeth; k++) {
    const y = +(2 * k * w).toFixed(4);
    const top = +(y + w).toFixed(4);
    points.push({ x: 11, y }, { x: 11, y: top }, { x: 1, y: top });
    if (k < teeth - 1) points.push({ x: 1, y: +(top + w).toFixed(4) });
  }
  points.push({ x: 0, y: points.at(-1).y });
  return points;
}

const material = { id: 'bench', name: 'Профнастил С-21', usefulWidth: 1, fullWidth: 1.051, lmax: 6, lmin: 0.5, overlap: 0.2, eaveOverhang: 0.05, rounding: 0.05, direction: 'left_to_right' };
const set = (polygons) => ({ material: { params: material, groupKey: 'profnastil', groupLabel: 'Профнастил' }, nextId: polygons.length + 1, polygons, computed: [], layoutState: {} });

export const outlineProject = (points) => JSON.stringify({
  format: 'tarvex-project', version: 2, savedAt: null,
  meta: { orderNo: 1, orderDate: '2026-12-17', customer: '', company: '', responsible: '' },
  activeSet: 0, sets: [set([{ id: 1, points, color: '#d6a24c' }]), set([])],
});
