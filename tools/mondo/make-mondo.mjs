// Writes the world outline mondo.csv from world-atlas's countries-50m.json
// (Natural Earth 1:50m, TopoJSON). Run by hand, never by the build:
//
//   cd tools/mondo && npm ci && node make-mondo.mjs ../../data/mondo.csv
//
// One line a point, "id;latitude;longitude": the id is the country's name
// followed by its ring number from 1 (outer rings and holes alike, in the
// order of the file), latitude north positive, longitude east positive, both
// with four decimals and "." as separator. Each ring repeats its first point
// at its end, so that the drawing closes it; countries are sorted by name
// (UTF-16 code-unit order); lines end in CR LF; the text is Windows-1252.
// The program takes the id without its digits as the country's name and
// reads the file field by field with "," and '"' as delimiters, so a name
// holding a digit, ";", ",", '"' or a character Windows-1252 lacks stops the
// script rather than writing a file the program would misread.

import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const topology = JSON.parse(readFileSync(require.resolve("world-atlas/countries-50m.json")));

// The characters Windows-1252 puts at 0x80..0x9F; 0xA0..0xFF are Latin-1.
const kHighControls = {
    0x20ac: 0x80, 0x201a: 0x82, 0x0192: 0x83, 0x201e: 0x84, 0x2026: 0x85, 0x2020: 0x86,
    0x2021: 0x87, 0x02c6: 0x88, 0x2030: 0x89, 0x0160: 0x8a, 0x2039: 0x8b, 0x0152: 0x8c,
    0x017d: 0x8e, 0x2018: 0x91, 0x2019: 0x92, 0x201c: 0x93, 0x201d: 0x94, 0x2022: 0x95,
    0x2013: 0x96, 0x2014: 0x97, 0x02dc: 0x98, 0x2122: 0x99, 0x0161: 0x9a, 0x203a: 0x9b,
    0x0153: 0x9c, 0x017e: 0x9e, 0x0178: 0x9f,
};

function windows1252Byte(codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xa0 && codePoint <= 0xff)) {
        return codePoint;
    }
    return kHighControls[codePoint];
}

function fail(message) {
    console.error(`make-mondo: ${message}`);
    process.exit(1);
}

function checkName(name) {
    if (typeof name !== "string" || name.length === 0) {
        fail(`a country without a name: ${JSON.stringify(name)}`);
    }
    if (/[0-9;,"]/.test(name)) {
        fail(`the name "${name}" holds a digit, ";", "," or '"'`);
    }
    for (const ch of name) {
        const byte = windows1252Byte(ch.codePointAt(0));
        if (byte === undefined || byte < 0x20) {
            fail(`the name "${name}" holds "${ch}", which Windows-1252 cannot hold`);
        }
    }
}

// The arcs in degrees: TopoJSON quantizes them and stores each point as the
// difference from the one before.
function decodeArcs({ arcs, transform }) {
    const [sx, sy] = transform.scale;
    const [tx, ty] = transform.translate;
    return arcs.map((arc) => {
        let x = 0;
        let y = 0;
        return arc.map(([dx, dy]) => {
            x += dx;
            y += dy;
            return [x * sx + tx, y * sy + ty];
        });
    });
}

// A ring from its arc indices: a negative index ~k is arc k walked backwards;
// consecutive arcs share their joining point, kept once.
function ringPoints(indices, arcs) {
    const points = [];
    for (const index of indices) {
        const arc = index >= 0 ? arcs[index] : arcs[~index].slice().reverse();
        points.push(...(points.length === 0 ? arc : arc.slice(1)));
    }
    return points;
}

function ringsOf(geometry) {
    switch (geometry.type) {
        case "Polygon":
            return geometry.arcs;
        case "MultiPolygon":
            return geometry.arcs.flat();
        default:
            return [];
    }
}

// Four decimals; a value that rounds to zero is written without a sign.
function degrees(value) {
    const text = value.toFixed(4);
    return Number(text) === 0 ? "0.0000" : text;
}

function byCodeUnits(a, b) {
    return a.name < b.name ? -1 : a.name > b.name ? 1 : 0;
}

const arcs = decodeArcs(topology);
const countries = topology.objects.countries.geometries
    .map((geometry) => ({ name: geometry.properties?.name, geometry }))
    .sort(byCodeUnits);

const lines = [];
let polygons = 0;
for (const { name, geometry } of countries) {
    checkName(name);
    ringsOf(geometry).forEach((indices, ring) => {
        const points = ringPoints(indices, arcs).map(([lon, lat]) => [degrees(lat), degrees(lon)]);
        const [first, last] = [points[0], points[points.length - 1]];
        if (first[0] !== last[0] || first[1] !== last[1]) {
            points.push(first);
        }
        const id = `${name}${ring + 1}`;
        for (const [lat, lon] of points) {
            lines.push(`${id};${lat};${lon}\r\n`);
        }
        ++polygons;
    });
}

const text = lines.join("");
const bytes = Buffer.alloc(text.length);
let size = 0;
for (const ch of text) {
    bytes[size++] = windows1252Byte(ch.codePointAt(0));
}

const output = process.argv[2] ?? "mondo.csv";
writeFileSync(output, bytes.subarray(0, size));
console.log(
    `${output}: ${countries.length} countries, ${polygons} polygons, ${lines.length} lines, ` +
        `${size} bytes`,
);
